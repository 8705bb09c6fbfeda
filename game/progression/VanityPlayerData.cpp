/*
 * Looks up a kind's chosen id, storing the default on first read.
 */
#include "game/progression/VanityPlayerData.hpp"

const std::string& VanityPlayerData::GetActiveItem(ItemType type) {
  auto it = ActiveItemIds.find(type);
  if (it == ActiveItemIds.end()) it = ActiveItemIds.emplace(type, GetDefaultId(type)).first;
  return it->second;
}
