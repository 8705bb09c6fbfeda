#pragma once
#include <cstdint>

#include "platform/engyn/core/Vector2.hpp"

namespace Lanternfold::GUIControl {

// One entry of a recycling scroll list; application data derives from it. The list fills in
// the sizes.
class UIScrollRectCellData {
 public:
  UIScrollRectCellData() { CreateUID(); }
  virtual ~UIScrollRectCellData() = default;

  // Unique within the running engine and the same from run to run (a counter per engine).
  int32_t UID = 0;
  // Index into the list's cell templates.
  int32_t PrefabIndex = 0;
  // The template's width and height.
  Engyn::Vector2 Size;
  // From the start of the content to the end of this entry along the scroll axis (the other
  // component 0): the start padding, every earlier entry with the spacing after it, this entry,
  // and its own spacing unless it is the last.
  Engyn::Vector2 AccumulatedSize;

  // Gives the entry a new identity.
  void CreateUID();
};

}  // namespace Lanternfold::GUIControl
