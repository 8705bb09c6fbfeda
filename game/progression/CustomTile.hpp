#pragma once
#include <optional>
#include <string>

#include "game/progression/VanityItem.hpp"
#include "platform/engyn/core/Color.hpp"

// A cosmetic board tile: its two pictures and the optional letter colours it imposes.
class CustomTile : public VanityItem {
 public:
  static constexpr const char* ClassName = "CustomTile";
  using VanityItem::VanityItem;
  ItemType Type() const override { return ItemType::Tile; }
  const char* KindName() const override { return ClassName; }

  // Picture names; empty keeps the template's. The filled one is also the item's preview.
  std::string ImageBackground;
  std::string ImageFilled;
  // The colour of a letter a hint shows before its word is found, and of a found word's letters.
  std::optional<Engyn::Color> LetterColorHinted;
  std::optional<Engyn::Color> LetterColorFilled;
};
