#pragma once
#include <string>

#include "game/progression/VanityItem.hpp"

// A cosmetic board background.
class CustomBackground : public VanityItem {
 public:
  using VanityItem::VanityItem;
  // The picture's name, empty for none.
  std::string Image;
  // The particle effect's name; may be empty.
  std::string Particles;
};
