/*
 * Holds one chosen id per cosmetic kind in a map that starts empty. The named getters and setters
 * go through the two general ones, so a plain read may add an entry; hence the getters are not
 * const.
 */
#pragma once
#include <map>
#include <string>

#include "game/progression/VanityItem.hpp"

// The player's chosen item of each kind. Reading a kind without a choice fixes its default id.
class VanityPlayerData : public Engyn::Object {
 public:
  using ItemType = VanityItem::ItemType;

  std::map<ItemType, std::string> ActiveItemIds;

  static std::string GetDefaultId(ItemType type) { return VanityItem::DefaultId(type); }
  // The reference points into the map, so a later SetActiveItem for the same kind changes the
  // string it refers to.
  const std::string& GetActiveItem(ItemType type);
  void SetActiveItem(ItemType type, std::string id) { ActiveItemIds[type] = std::move(id); }

  const std::string& Tile() { return GetActiveItem(ItemType::Tile); }
  const std::string& Background() { return GetActiveItem(ItemType::Background); }
  const std::string& Wheel() { return GetActiveItem(ItemType::Wheel); }
  void SetTile(std::string id) { SetActiveItem(ItemType::Tile, std::move(id)); }
  void SetBackground(std::string id) { SetActiveItem(ItemType::Background, std::move(id)); }
  void SetWheel(std::string id) { SetActiveItem(ItemType::Wheel, std::move(id)); }
};
