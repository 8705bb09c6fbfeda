#pragma once
#include <cstdint>

// What happened to one store product for the player; times are server seconds since 1970.
struct ProductHistory {
  int64_t LastPurchaseTs = 0;
  int64_t LastTimeOfferStartTs = 0;
  int64_t LastTimeOfferTriggerTs = 0;
  int32_t PurchaseAmount = 0;
  // Times the product's offer was started.
  int32_t Shown = 0;
};
