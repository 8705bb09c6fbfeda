#pragma once
#include <cstdint>
#include <optional>

#include "game/model/ResourcePool.hpp"

// The price of continuing a timed-out trivia question: the first entry of the schedule's base
// cost, doubled for every continue already paid in the run. Doubling stops at the 64-bit maximum.
// None (with one logged error) for an empty cost, an unknown resource or an amount below 1: the
// continue is then not offered for payment.
std::optional<ResourcePool::Entry> TriviaContinuePrice(const ResourcePool& baseCost, int32_t paidContinues);
