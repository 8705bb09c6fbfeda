#pragma once
// Declared with the utilities, so components below the pools (the object mover) can be pooled.
#include "framework/utils/IEngynRecyclable.hpp"  // IWYU pragma: export
