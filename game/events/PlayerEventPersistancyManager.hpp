#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/events/PlayerEventModel.hpp"

class PlayerModel;

// Writes and reads the records of one kind of event: "event_id", "rewarded" and "type", then the
// kind's own keys.
class PlayerEventPersistancyManager {
 public:
  virtual ~PlayerEventPersistancyManager() = default;

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const PlayerEventModel& playerEventModel) const;
  // False, `out` untouched, when the kind cannot read the record.
  bool Deserialize(const Lanternfold::Attributes::AttrDic& data,
                   std::shared_ptr<PlayerEventModel>& out) const;
  // The empty record of an event met for the first time; `player` is the one it belongs to (none
  // in tools). None when the event is not of this kind.
  virtual std::shared_ptr<PlayerEventModel> GenerateNewPlayerEventModel(const EventModel& eventModel,
                                                                        PlayerModel* player) const = 0;

 protected:
  virtual void DoSpecializedSerialization(const PlayerEventModel& playerEventModel,
                                          Lanternfold::Attributes::AttrDic& data) const = 0;
  virtual std::shared_ptr<PlayerEventModel> DoSpecializedDeserialization(
      const Lanternfold::Attributes::AttrDic& data, PlayerEventModel::InitializationData initData) const = 0;
};
