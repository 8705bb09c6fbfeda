#pragma once
#include <cstdint>

// Linking engyn_testing replaces the program's global operator new with one that counts
// calls. The counter only grows: read it before and after the region that must not allocate.
// For test and benchmark programs only.
namespace Engyn::Testing {
uint64_t AllocationCount();
}
