#pragma once
#include "game/shell/UiAsset.hpp"
#include "platform/engyn/core/Color.hpp"

// A configured text: its placement, its colour and, each switched on by its presence, an
// outline and an underlay colour.
class TextUiAsset : public UiAsset {
 public:
  static constexpr const char* kColor = "color";
  static constexpr const char* kUnderlayColor = "underlay";
  static constexpr const char* kOutlineColor = "outline";

  TextUiAsset() = default;
  // Neither outline nor underlay is on.
  TextUiAsset(const Engyn::Color& color, const Engyn::Color& underlayColor, const Engyn::Color& outlineColor,
              const Engyn::Rect& rect, const Engyn::Vector3& rotation)
      : UiAsset(rect, rotation), Color(color), OutlineColor(outlineColor), UnderlayColor(underlayColor) {}
  // A missing or empty list gives white (and, for outline and underlay, off).
  explicit TextUiAsset(const Lanternfold::Attributes::AttrDic& data);

  Engyn::Color Color = Engyn::Color::white();
  Engyn::Color OutlineColor = Engyn::Color::white();
  Engyn::Color UnderlayColor = Engyn::Color::white();
  bool HasUnderlay = false;
  bool HasOutline = false;
};
