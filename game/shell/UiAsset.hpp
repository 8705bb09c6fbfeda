#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Vector3.hpp"

// The placement of one configured interface element: its rectangle (anchored x, y, then width
// and height) and its rotation (Euler angles in degrees), both zero until read.
class UiAsset {
 public:
  static constexpr const char* kRectKey = "rect";
  static constexpr const char* kRotationKey = "rotation";

  UiAsset() = default;
  UiAsset(const Engyn::Rect& rect, const Engyn::Vector3& rotation) : Rect(rect), Rotation(rotation) {}
  // A "rect" of other than four numbers is logged and leaves both zero (the rotation unread); a
  // "rotation" of other than three is logged and leaves the rotation zero.
  explicit UiAsset(const Lanternfold::Attributes::AttrDic& data);
  virtual ~UiAsset() = default;

  Engyn::Rect Rect{};
  Engyn::Vector3 Rotation{};
};
