#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "game/progression/CustomTile.hpp"
#include "game/progression/VanityItem.hpp"

// The cosmetic configuration: every configured item by id.
class VanityConfig : public Engyn::Object {
 public:
  std::unordered_map<std::string, std::shared_ptr<VanityItem>> AllVanityItems;

  // The item of that id, or null.
  std::shared_ptr<VanityItem> Find(const std::string& id) const {
    auto it = AllVanityItems.find(id);
    return it == AllVanityItems.end() ? nullptr : it->second;
  }
  // The configured tile of that id, or null (an empty id or an item of another kind).
  std::shared_ptr<CustomTile> FindTile(const std::string& id) const {
    return id.empty() ? nullptr : std::dynamic_pointer_cast<CustomTile>(Find(id));
  }

  // The tile a player without a valid tile of their own plays with.
  std::string DefaultTileId;
  // The tile an opponent without a valid tile of their own is shown with.
  std::shared_ptr<CustomTile> OpponentDefaultTile;
};
