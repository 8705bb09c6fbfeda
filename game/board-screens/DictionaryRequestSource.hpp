#pragma once
#include <cstdint>

// Where the word definitions were opened from.
enum class DictionaryRequestSource : int32_t { TILE = 0, UI_LEVEL = 1 };
