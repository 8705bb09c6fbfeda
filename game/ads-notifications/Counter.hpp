#pragma once
#include <cstdint>

// One source's videos today. Shared between the player's ads data and the source's limit
// controller, so a count made by either is seen by both.
class Counter {
 public:
  explicit Counter(int32_t amount = 0) : Amount(amount) {}
  int32_t Amount = 0;
};
