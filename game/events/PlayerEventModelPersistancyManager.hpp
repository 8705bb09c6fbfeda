#pragma once
#include <map>
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/events/PlayerEventPersistancyManager.hpp"

// The section's steps by the record's kind: LEVELS and TOURNAMENT each have their manager.
class PlayerEventModelPersistancyManager {
 public:
  PlayerEventModelPersistancyManager();

  // None for a kind without a manager.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const PlayerEventModel& playerEventModel) const;
  // False, `out` untouched, when "type" is not the exact name of a kind with a manager.
  bool Deserialize(const Lanternfold::Attributes::AttrDic& data,
                   std::shared_ptr<PlayerEventModel>& out) const;
  std::shared_ptr<PlayerEventModel> GenerateNewPlayerEventModel(const EventModel& eventModel,
                                                                PlayerModel* player) const;

 private:
  const PlayerEventPersistancyManager* ManagerOf(EventModel::EventType type) const;

  std::map<EventModel::EventType, std::unique_ptr<PlayerEventPersistancyManager>> _managers;
};
