#pragma once

namespace Lanternfold::Utils {

// The four child slots of a quad-tree node; north is smaller y, west smaller x.
enum class Direction { NW = 0, NE = 1, SW = 2, SE = 3 };

}  // namespace Lanternfold::Utils
