#pragma once
#include <optional>
#include <string>

#include "game/progression/VanityItem.hpp"
#include "platform/engyn/core/Color.hpp"

// A cosmetic letter wheel: its picture and the optional colours of its letters and preview.
class CustomWheel : public VanityItem {
 public:
  using VanityItem::VanityItem;
  // The wheel picture's name; may be empty.
  std::string Image;
  std::optional<Engyn::Color> LetterColor;
  std::optional<Engyn::Color> PreviewColor;
  std::optional<Engyn::Color> PreviewLetterColor;
};
