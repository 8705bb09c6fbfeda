#pragma once
#include <cstdint>

namespace Lanternfold::Utils {

// A small generator of its own (SplitMix64), so a seed gives the same sequence on every run and
// platform: seeded shuffles, duel boards drawn from a match's shared seed. Each instance is
// independent; the process-wide Engyn::Random is untouched.
class SeededRandom {
 public:
  explicit SeededRandom(int32_t seed);
  // Seeded from the engine's clock, so a fake clock repeats its sequence.
  static SeededRandom FromClock();

  // [min, maxExclusive); max <= min gives min.
  int32_t Next(int32_t min, int32_t maxExclusive);
  // [0, 1), on 53 bits.
  double NextDouble();
  // From min to max (max <= min gives min); the far end only through rounding.
  float Range(float min, float max);

 private:
  struct State {
    uint64_t Value;
  };
  explicit SeededRandom(State state) : _state(state.Value) {}
  uint64_t Step();

  uint64_t _state;
};

}  // namespace Lanternfold::Utils
