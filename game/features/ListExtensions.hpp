#pragma once
#include <climits>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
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

  // In place: for each position i but the last, a position j from i to the end is drawn from the
  // generator (Next(min, max), max excluded) and the two swapped when they differ.
  template <class T, class Generator>
  requires requires(Generator& g) {
    { g.Next(int32_t{}, int32_t{}) } -> std::convertible_to<int32_t>;
  }
  static void Shuffle(std::span<T> list, Generator& random) {
    const int32_t count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count - 1; ++i) {
      const int32_t j = static_cast<int32_t>(random.Next(i, count));
      if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

  template <class T>
  static void Shuffle(std::span<T> list, int32_t seed = kUnseeded) {
    Lanternfold::Utils::SeededRandom random(seed == kUnseeded ? NextUnseededSeed() : seed);
    Shuffle(list, random);
  }

  template <class T>
  static void Shuffle(std::vector<T>& list, int32_t seed = kUnseeded) {
    Shuffle(std::span<T>(list), seed);
  }

  template <class T, class Generator>
  static void Shuffle(std::vector<T>& list, Generator& random) {
    Shuffle(std::span<T>(list), random);
  }
};
