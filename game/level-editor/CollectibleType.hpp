#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

namespace LevelEditor {

// The editor's own item kinds; the board's items are another family.
#define LEVEL_EDITOR_COLLECTIBLE_TYPE_VALUES(X) \
  X(Bomb, 0)                                    \
  X(Bag, 1)                                     \
  X(Gold, 2)
ORLATH_DESCRIBED_ENUM(CollectibleType, int32_t, LEVEL_EDITOR_COLLECTIBLE_TYPE_VALUES)
#undef LEVEL_EDITOR_COLLECTIBLE_TYPE_VALUES

}  // namespace LevelEditor
