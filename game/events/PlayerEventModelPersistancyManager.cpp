/*
 * Routes each record to the manager of its kind: by Type() when saving or creating, and by the
 * stored "type" text when loading. A kind without a manager gives null or false, which the caller
 * must handle.
 */
#include "game/events/PlayerEventModelPersistancyManager.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/events/PlayerEventLevelsPersistancyManager.hpp"
#include "game/events/PlayerEventTournamentPersistancyManager.hpp"

using namespace Lanternfold::Attributes;

// A new kind of event needs an entry here, or its records are neither created, saved nor loaded.
PlayerEventModelPersistancyManager::PlayerEventModelPersistancyManager() {
  _managers[EventModel::EventType::LEVELS] = std::make_unique<PlayerEventLevelsPersistancyManager>();
  _managers[EventModel::EventType::TOURNAMENT] = std::make_unique<PlayerEventTournamentPersistancyManager>();
}

const PlayerEventPersistancyManager* PlayerEventModelPersistancyManager::ManagerOf(
    EventModel::EventType type) const {
  // find leaves the map as it is, which this const method requires; the pointer returned stays
  // owned by the map.
  auto found = _managers.find(type);
  return found == _managers.end() ? nullptr : found->second.get();
}

AttrPtr<AttrDic> PlayerEventModelPersistancyManager::Serialize(
    const PlayerEventModel& playerEventModel) const {
  const PlayerEventPersistancyManager* manager = ManagerOf(playerEventModel.Type());
  return manager ? manager->Serialize(playerEventModel) : nullptr;
}

bool PlayerEventModelPersistancyManager::Deserialize(const AttrDic& data,
                                                     std::shared_ptr<PlayerEventModel>& out) const {
  const std::string type = data.GetValue("type")->ToString();
  // The comparison is exact, so a difference in case alone makes the type unknown. A known name
  // without a manager also gives false.
  for (const auto& entry : Lanternfold::Utils::EnumUtils<EventModel::EventType>::Entries())
    if (entry.Name == type) {
      const PlayerEventPersistancyManager* manager = ManagerOf(entry.Value);
      return manager && manager->Deserialize(data, out);
    }
  return false;
}

std::shared_ptr<PlayerEventModel> PlayerEventModelPersistancyManager::GenerateNewPlayerEventModel(
    const EventModel& eventModel, PlayerModel* player) const {
  const PlayerEventPersistancyManager* manager = ManagerOf(eventModel.Type());
  return manager ? manager->GenerateNewPlayerEventModel(eventModel, player) : nullptr;
}
