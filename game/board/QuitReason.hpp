#pragma once
#include <cstdint>

// Why a board was left before its end.
enum class QuitReason : int32_t { NONE = 0, PLAYER_QUIT = 1, OPPONENT_QUIT = 2, ERROR = 3 };
