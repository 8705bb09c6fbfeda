#pragma once
#include <cstdint>

#include "game/model/SpecificMode.hpp"

// How much of a board larger than the screen the giant board shows at least.
class GiantMode : public SpecificMode {
 public:
  GiantMode(int32_t minColumnsToShow, int32_t minRowsToShow)
      : MinColumnsToShow(minColumnsToShow), MinRowsToShow(minRowsToShow) {}
  int32_t MinColumnsToShow = 0;
  int32_t MinRowsToShow = 0;
};
