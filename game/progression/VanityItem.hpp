#pragma once
#include <string>

#include "platform/engyn/core/Object.hpp"

// A configured cosmetic item (tile, background or wheel), as far as the wallet needs it.
class VanityItem : public Engyn::Object {
 public:
  VanityItem() = default;
  VanityItem(std::string id, std::string nameTid) : Id(std::move(id)), NameTid(std::move(nameTid)) {}

  std::string Id;
  // The localisation key of the item's name.
  std::string NameTid;
};
