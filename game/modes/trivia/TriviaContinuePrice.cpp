/*
 * Checks that the first cost entry can be charged, then doubles its amount in a saturating loop.
 */
#include "game/modes/trivia/TriviaContinuePrice.hpp"

#include <limits>

#include "framework/base/Log.hpp"
#include "game/model/QPResourcesUtils.hpp"

std::optional<ResourcePool::Entry> TriviaContinuePrice(const ResourcePool& baseCost, int32_t paidContinues) {
  if (baseCost.Entries().empty()) {
    Lanternfold::Base::Log::e("Trivia continue: \"cost_continue\" is empty, no payment offered");
    return std::nullopt;
  }
  const auto& [name, amount] = baseCost.Entries().front();
  if (QPResourcesUtils::ResourceNameToType(name) == QPResourcesUtils::ResourceType::NONE || amount < 1) {
    Lanternfold::Base::Log::e("Trivia continue: \"cost_continue\" names no known resource or amount (" +
                              name + "), no payment offered");
    return std::nullopt;
  }
  // Whole-number doubling: exact for every count, and it stops at the maximum instead of overflowing.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t price = amount;
  // An amount of 50 with 3 paid continues goes 100, 200, 400; a count of 0 keeps 50. Comparing
  // with half the maximum before multiplying keeps the product in range, and reaching the maximum
  // ends the loop early.
  for (int32_t i = 0; i < paidContinues && price < kMax; ++i) price = price > kMax / 2 ? kMax : price * 2;
  return ResourcePool::Entry{name, price};
}
