/*
 * Fixes the integer values of the two reasons an offer stops.
 */
#pragma once
#include <cstdint>

enum class StopOfferReason : int32_t { Finished = 0, Bought = 1 };
