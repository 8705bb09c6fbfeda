#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_SUBSCRIPTIONS_SCREEN_SOURCE_VALUES(X) \
  X(UNKNOWN, 0)                                  \
  X(REMINDER, 1)                                 \
  X(ADMIN_PANEL, 2)                              \
  X(VANITY, 3)                                   \
  X(SHOP, 4)
// Where the subscription offer was opened from; sent in lower case.
ORLATH_DESCRIBED_ENUM(SubscriptionsTrackingScreenSource, int32_t, MG_SUBSCRIPTIONS_SCREEN_SOURCE_VALUES)
#undef MG_SUBSCRIPTIONS_SCREEN_SOURCE_VALUES
