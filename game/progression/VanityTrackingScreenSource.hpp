#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_VANITY_SCREEN_SOURCE_VALUES(X) \
  X(UNKNOWN, 0)                           \
  X(MAIN_MENU, 1)                         \
  X(MAP, 2)
// Where the cosmetics screen was opened from; sent in lower case.
ORLATH_DESCRIBED_ENUM(VanityTrackingScreenSource, int32_t, MG_VANITY_SCREEN_SOURCE_VALUES)
#undef MG_VANITY_SCREEN_SOURCE_VALUES

// The reward sources of "vanity.reward_item".
struct VanityTrackingRewardSource {
  static constexpr const char* PURCHASE = "purchase";
};
