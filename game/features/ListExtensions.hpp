#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "framework/utils/SeededRandom.hpp"

class ListExtensions {
 public:
  // The seed that asks for a generator seeded from the seed source.
  static constexpr int32_t kUnseeded = INT32_MIN;
  using SeedSource = std::function<int32_t()>;

  // Where unseeded shuffles take their seed: the clock unless a tool sets its own (content
  // generation sets draws of the engine's random generator, to be repeatable). Returns the old one;
  // an empty source restores the clock.
  static SeedSource SetSeedSource(SeedSource source);
  static int32_t NextUnseededSeed();

  // In place: for each position i but the last, a position j from i to the end is drawn and the two
  // swapped when they differ.
  template <class T>
  static void Shuffle(std::vector<T>& list, int32_t seed = kUnseeded) {
    Lanternfold::Utils::SeededRandom random(seed == kUnseeded ? NextUnseededSeed() : seed);
    const int32_t count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count - 1; ++i) {
      const int32_t j = random.Next(i, count);
      if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }
};
