#pragma once

// Heap allocations made so far by this benchmark program (operator new is counted).
long long AllocationCount();
