/*
 * Creates, writes and reads the part of a saved record that belongs to level events. The base
 * class handles the identifier and the rewarded flag, and the remover adds its own data to the
 * same dictionary.
 */
#include "game/events/PlayerEventLevelsPersistancyManager.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"

using namespace Lanternfold::Attributes;

std::shared_ptr<PlayerEventModel> PlayerEventLevelsPersistancyManager::GenerateNewPlayerEventModel(
    const EventModel& eventModel, PlayerModel*) const {
  if (eventModel.Type() != EventModel::EventType::LEVELS) return nullptr;
  // Both numbers start at 0, so level 1 already passes the "above the last level rewarded" test.
  return std::make_shared<PlayerEventLevelsModel>(
      PlayerEventModel::InitializationData{eventModel.EventId, false}, std::make_shared<CollectibleRemover>(),
      0, 0);
}

void PlayerEventLevelsPersistancyManager::DoSpecializedSerialization(const PlayerEventModel& playerEventModel,
                                                                     AttrDic& data) const {
  const auto* record = dynamic_cast<const PlayerEventLevelsModel*>(&playerEventModel);
  if (!record) return;
  data.SetValue("level", record->Level());
  data.SetValue("last_level_rewarded", record->LastLevelRewarded());
  record->CollectibleRemover()->Serialize(data);
}

std::shared_ptr<PlayerEventModel> PlayerEventLevelsPersistancyManager::DoSpecializedDeserialization(
    const AttrDic& data, PlayerEventModel::InitializationData initData) const {
  // The constructor takes the last level rewarded before the level. Both are int32_t, so a swap
  // would compile and silently exchange them.
  return std::make_shared<PlayerEventLevelsModel>(
      std::move(initData), std::make_shared<CollectibleRemover>(data),
      data.GetValue("last_level_rewarded")->ToInt(), data.GetValue("level")->ToInt());
}
