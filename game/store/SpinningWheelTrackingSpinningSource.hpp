#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_SPINNING_WHEEL_SPIN_SOURCE_VALUES(X) \
  X(DailyTicket, 0)                             \
  X(VideoAd, 1)                                 \
  X(Trivia, 2)
// What paid for a spin; its name is sent.
ORLATH_DESCRIBED_ENUM(SpinningWheelTrackingSpinningSource, int32_t, MG_SPINNING_WHEEL_SPIN_SOURCE_VALUES)
#undef MG_SPINNING_WHEEL_SPIN_SOURCE_VALUES
