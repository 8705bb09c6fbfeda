#pragma once
#include <cstdint>

// Global operator new of this benchmark program counts calls (AllocationCounter.cpp).
namespace UtilsBench {
uint64_t Allocations();
}
