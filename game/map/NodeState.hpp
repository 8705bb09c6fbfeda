#pragma once
#include <cstdint>

// A map node's level as the player stands to it.
enum class NodeState : int32_t { Blocked = 0, Playing = 1, Completed = 2 };
