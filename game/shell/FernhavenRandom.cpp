/*
 * Picks a list index at random in proportion to integer weights.
 */
#include "game/shell/FernhavenRandom.hpp"

namespace Fernhaven {

int RandomUtils::GetRandomWeightedIndex(std::span<const int> weights) {
  if (weights.empty()) return 0;
  long long total = 0;
  for (int w : weights) total += w;
  const auto count = static_cast<int>(weights.size());
  for (int i = 0; i < count - 1; ++i) {
    // With weights 2, 3, 5, index 1 needs a first miss (8/10) and then a hit (3/8), which is 3/10
    // overall.
    const int r = rng().Next(static_cast<int>(total));
    if (r < weights[i]) return i;
    total -= weights[i];
  }
  return count - 1;
}

}  // namespace Fernhaven
