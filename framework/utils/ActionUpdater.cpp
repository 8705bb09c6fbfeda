#include "framework/utils/ActionUpdater.hpp"

#include <cstdint>
#include <utility>

#include "platform/engyn/core/Clock.hpp"

namespace Lanternfold::Utils {

namespace {

// One generator for every updater, seeded from the clock on first use (splitmix64 steps).
float NextUnit() {
  static uint64_t state = static_cast<uint64_t>(Engyn::Clock::UtcNowTicks());
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) * 0x1.0p-24f;  // [0, 1)
}

}  // namespace

ActionUpdater::ActionUpdater(Engyn::Action<float> action, float freq, float startDelay)
    : _freq(freq), _accTime(freq - NextUnit() * startDelay), _action(std::move(action)) {}

}  // namespace Lanternfold::Utils
