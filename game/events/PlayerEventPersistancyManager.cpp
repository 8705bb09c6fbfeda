/*
 * Frames each record with the common fields and leaves the rest to the derived class. "type" is
 * written but not read here, since it has already served to choose the manager.
 */
#include "game/events/PlayerEventPersistancyManager.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

AttrPtr<AttrDic> PlayerEventPersistancyManager::Serialize(const PlayerEventModel& playerEventModel) const {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("event_id", playerEventModel.EventId);
  data->SetValue("rewarded", playerEventModel.Rewarded);
  data->SetValue("type", ToString(playerEventModel.Type()));
  // Fills the same dictionary, so a kind's own keys must differ from the three above.
  DoSpecializedSerialization(playerEventModel, *data);
  return data;
}

bool PlayerEventPersistancyManager::Deserialize(const AttrDic& data,
                                                std::shared_ptr<PlayerEventModel>& out) const {
  PlayerEventModel::InitializationData init;
  init.EventId = data.GetValue("event_id")->ToString();
  init.Rewarded = data.GetValue("rewarded")->ToBool();
  std::shared_ptr<PlayerEventModel> record = DoSpecializedDeserialization(data, std::move(init));
  if (!record) return false;
  // Assigned last, so a failed read leaves the caller's pointer alone.
  out = std::move(record);
  return true;
}
