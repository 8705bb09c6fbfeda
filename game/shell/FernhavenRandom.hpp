#pragma once
#include <span>
#include <utility>
#include <vector>

#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Fernhaven {

// The draws of the rescue collection and of the screens beyond it, kept in the data band so the
// collection's models can use them; Fernhaven::Utils forwards them to the screens.
class RandomUtils {
 public:
  // The class's generator, one per engine so each engine (each test's) starts clean; it draws
  // from the engine's seedable generator.
  class Rng {
   public:
    explicit Rng(Engyn::Engine&) {}
    // [0, maxExclusive).
    int Next(int maxExclusive) { return Engyn::Random::Range(0, maxExclusive); }
  };
  static Rng& rng() { return Engyn::Engine::Current().Module<Rng>(); }

  // An index drawn with a chance proportional to its weight; each draw is from what remains,
  // so a single weight (or the last) is taken without drawing. An empty list gives 0.
  static int GetRandomWeightedIndex(std::span<const int> weights);
  static int GetRandomWeightedIndex(const std::vector<int>& weights) {
    return GetRandomWeightedIndex(std::span<const int>(weights));
  }

  template <class T>
  static void FHShuffle(std::vector<T>& list) {
    auto n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = rng().Next(n);
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }
};

}  // namespace Fernhaven
