#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A generator of its own for seeded shuffles, so a seed gives the same order on every run and
// platform.
class SeededRandom {
 public:
  explicit SeededRandom(int32_t seed);
  // [min, maxExclusive); max <= min gives min.
  int32_t Next(int32_t min, int32_t maxExclusive);

 private:
  uint64_t _state;
};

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
    SeededRandom random(seed == kUnseeded ? NextUnseededSeed() : seed);
    const int32_t count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count - 1; ++i) {
      const int32_t j = random.Next(i, count);
      if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }
};
