/*
 * Carries the settings of one subscription product, with both flags off by default.
 */
#pragma once
#include <string>

// StoreParser fills this by position, so swapping the two flags would still compile and silently
// exchange their meaning.
struct SubscriptionConfig {
  std::string ProductId;
  bool Enabled = false;
  bool FreePeriod = false;
};
