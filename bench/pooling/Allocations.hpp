#pragma once
#include <cstdint>

// Heap allocations made so far by this benchmark program (its operator new counts them).
namespace PoolingBench {
uint64_t Allocations();
}
