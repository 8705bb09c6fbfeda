#pragma once
#include <cstdint>

// How a board ended.
enum class BoardResult : int32_t { Success = 0, Failure = 1, Draw = 2, None = 3, Quit = 4 };
