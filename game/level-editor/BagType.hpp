#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

namespace LevelEditor {

// A bag's reward, named in JSON by the member's name.
#define LEVEL_EDITOR_BAG_TYPE_VALUES(X) \
  X(CurrentLevelTravelPoints, 0)        \
  X(Gold, 1)
ORLATH_DESCRIBED_ENUM(BagType, int32_t, LEVEL_EDITOR_BAG_TYPE_VALUES)
#undef LEVEL_EDITOR_BAG_TYPE_VALUES

}  // namespace LevelEditor
