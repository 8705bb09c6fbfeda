#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/core/IntRange.hpp"

// One interstitial tier of a level-end source: the levels it covers (from `LevelsRange.from` to
// from + count, both included), its cooldown and the levels to finish before each interstitial,
// the last applying to every later one.
struct InterstitialFrequency {
  int32_t Cooldown = 0;
  Engyn::IntRange LevelsRange{0, 0};
  std::vector<int32_t> ShowIntervals;

  int64_t FirstLevel() const { return LevelsRange.from; }
  int64_t LastLevel() const { return static_cast<int64_t>(LevelsRange.from) + LevelsRange.count; }
  bool Covers(int32_t level) const { return FirstLevel() <= level && level <= LastLevel(); }
};
