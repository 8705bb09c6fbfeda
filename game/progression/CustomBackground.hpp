#pragma once
#include <string>

#include "game/progression/VanityItem.hpp"

// A cosmetic board background.
class CustomBackground : public VanityItem {
 public:
  static constexpr const char* ClassName = "CustomBackground";
  using VanityItem::VanityItem;
  ItemType Type() const override { return ItemType::Background; }
  const char* KindName() const override { return ClassName; }

  // The picture's name, empty for the board's usual background.
  std::string Image;
  // The particle effect's name; may be empty.
  std::string Particles;
};
