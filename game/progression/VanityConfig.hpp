#pragma once
#include <memory>
#include <string>
#include <unordered_map>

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
};
