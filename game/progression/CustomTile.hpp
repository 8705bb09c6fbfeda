#pragma once
#include <optional>
#include <string>

#include "game/progression/VanityItem.hpp"
#include "platform/engyn/core/Color.hpp"

// A cosmetic board tile: its two pictures and the optional letter colours it imposes.
class CustomTile : public VanityItem {
 public:
  using VanityItem::VanityItem;
  // Picture names; empty keeps the template's.
  std::string ImageBackground;
  std::string ImageFilled;
  // The colour of a letter shown before its word is found, and of a found word's letters.
  std::optional<Engyn::Color> LetterColorHinted;
  std::optional<Engyn::Color> LetterColorFilled;
};
