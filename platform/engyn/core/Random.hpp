#pragma once
#include <cstdint>

namespace Engyn {

// The engine's global generator (xorshift128). Seedable; its state can be saved and restored,
// so a level can replay the same letter order. Main thread only.
class Random {
 public:
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const State&) const = default;
  };

  static void InitState(int32_t seed);
  static State GetState();
  static void SetState(const State& state);

  // [min, max) for ints; max <= min gives min.
  static int32_t Range(int32_t min, int32_t maxExclusive);
  // [min, max] for floats.
  static float Range(float min, float maxInclusive);
  // [0, 1].
  static float Value();
  static uint32_t NextUInt();
};

}  // namespace Engyn
