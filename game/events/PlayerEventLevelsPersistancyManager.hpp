/*
 * Declares the level-event steps that the base class calls while it saves or loads a record, and
 * the creation of a new one.
 */
#pragma once
#include "game/events/PlayerEventPersistancyManager.hpp"

// The records of level events: "level", "last_level_rewarded" and "collectible_remover".
class PlayerEventLevelsPersistancyManager : public PlayerEventPersistancyManager {
 public:
  std::shared_ptr<PlayerEventModel> GenerateNewPlayerEventModel(const EventModel& eventModel,
                                                                PlayerModel* player) const override;

 protected:
  void DoSpecializedSerialization(const PlayerEventModel& playerEventModel,
                                  Lanternfold::Attributes::AttrDic& data) const override;
  // `initData` arrives with the identifier and the rewarded flag already read; the steps here add
  // the rest.
  std::shared_ptr<PlayerEventModel> DoSpecializedDeserialization(
      const Lanternfold::Attributes::AttrDic& data,
      PlayerEventModel::InitializationData initData) const override;
};
