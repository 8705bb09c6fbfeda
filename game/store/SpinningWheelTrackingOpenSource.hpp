#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_SPINNING_WHEEL_OPEN_SOURCE_VALUES(X) X(DailyTicket, 0)
// Where the wheel popup was opened from; its name is sent.
ORLATH_DESCRIBED_ENUM(SpinningWheelTrackingOpenSource, int32_t, MG_SPINNING_WHEEL_OPEN_SOURCE_VALUES)
#undef MG_SPINNING_WHEEL_OPEN_SOURCE_VALUES
