#pragma once
#include <cstdint>

namespace Engyn {

// Moves at every change of which objects are live and active, of their parents and order, and of
// which components they carry or have enabled (moves of transforms do not count). A walk of the
// hierarchy kept between frames (a raycaster's plan) is made again once it moved. Main thread
// only, as the engine is; every engine moves the one stamp, which only costs a walk too many.
class HierarchyStamp {
 public:
  static uint64_t Value() { return _value; }
  static void Move() { ++_value; }

 private:
  static inline uint64_t _value = 1;
};

}  // namespace Engyn
