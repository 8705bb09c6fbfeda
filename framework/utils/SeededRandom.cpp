/*
 * Derives every draw from Step, which advances the 64-bit state once, so the order and number of
 * calls decide the sequence.
 */
#include "framework/utils/SeededRandom.hpp"

#include "platform/engyn/core/Clock.hpp"

namespace Lanternfold::Utils {

// Going through uint32_t avoids sign extension: -1 becomes 0xFFFFFFFF.
SeededRandom::SeededRandom(int32_t seed) : _state(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}

SeededRandom SeededRandom::FromClock() {
  return SeededRandom(State{static_cast<uint64_t>(Engyn::Clock::UtcNowTicks())});
}

uint64_t SeededRandom::Step() {
  uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int32_t SeededRandom::Next(int32_t min, int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // The high bits times the range: no modulo bias worth the name for list sizes.
  const uint64_t r = Step() >> 32;
  // Scales a 32-bit draw onto the range: for 10 to 14, r = 0xC0000000 times 4, shifted down by 32,
  // is 3, giving 13.
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>((r * range) >> 32));
}

double SeededRandom::NextDouble() {
  return static_cast<double>(Step() >> 11) * 0x1.0p-53;
}

float SeededRandom::Range(float min, float max) {
  // Written as a negation so that a NaN bound also returns min.
  if (!(max > min)) return min;
  return min + static_cast<float>(NextDouble() * (static_cast<double>(max) - min));
}

}  // namespace Lanternfold::Utils
