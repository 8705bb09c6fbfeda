#pragma once
#include <optional>
#include <string>

#include "game/progression/VanityItem.hpp"
#include "platform/engyn/core/Color.hpp"

// A cosmetic letter wheel: its picture and the optional colours of its letters and preview.
class CustomWheel : public VanityItem {
 public:
  static constexpr const char* ClassName = "CustomWheel";
  using VanityItem::VanityItem;
  ItemType Type() const override { return ItemType::Wheel; }
  const char* KindName() const override { return ClassName; }

  // The wheel picture's name; empty keeps the usual one.
  std::string Image;
  std::optional<Engyn::Color> LetterColor;
  std::optional<Engyn::Color> PreviewColor;
  std::optional<Engyn::Color> PreviewLetterColor;
};
