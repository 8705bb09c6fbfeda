#pragma once
#include <cstdint>

// This test executable replaces the global operator new to count allocations; the counter only
// grows, so a test reads it before and after the region it checks. One definition for the
// whole executable (CountingAllocator.cpp): other tests here use this header, not their own.
namespace UtilsTests {
uint64_t AllocationCount();
}
