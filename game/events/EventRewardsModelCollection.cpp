/*
 * Keeps the tables in the order added and finds them by linear search on ConfigId, which Add keeps
 * unique.
 */
#include "game/events/EventRewardsModelCollection.hpp"

bool EventRewardsModelCollection::Add(EventRewardsModel table) {
  for (const auto& held : _tables)
    if (held.ConfigId == table.ConfigId) return false;
  _tables.push_back(std::move(table));
  return true;
}

// A reference to a held table lasts only until the next Add, which may reallocate the vector.
const EventRewardsModel& EventRewardsModelCollection::GetRewardModel(const std::string& config) const {
  static const EventRewardsModel kEmpty;
  if (config.empty()) return kEmpty;
  for (const auto& table : _tables)
    if (table.ConfigId == config) return table;
  return kEmpty;
}
