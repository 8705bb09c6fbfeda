#pragma once
#include <string>

#include "game/events/PlayerEventPersistancyManager.hpp"
#include "platform/engyn/core/Color.hpp"

// The records of tournaments: what the player has seen and the copy of the tournament's look.
class PlayerEventTournamentPersistancyManager : public PlayerEventPersistancyManager {
 public:
  // The record of a tournament met for the first time; the player's event points start again
  // from 0 (even when the last ones were never sent).
  std::shared_ptr<PlayerEventModel> GenerateNewPlayerEventModel(const EventModel& eventModel,
                                                                PlayerModel* player) const override;
  // "#RRGGBBAA", upper-case, each channel scaled to 0..255 and rounded.
  static std::string ColorText(const Engyn::Color& color);

 protected:
  void DoSpecializedSerialization(const PlayerEventModel& playerEventModel,
                                  Lanternfold::Attributes::AttrDic& data) const override;
  // A "button_ranking_color" that holds no colour reads as white, with an error logged.
  std::shared_ptr<PlayerEventModel> DoSpecializedDeserialization(
      const Lanternfold::Attributes::AttrDic& data,
      PlayerEventModel::InitializationData initData) const override;
};
