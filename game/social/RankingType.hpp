#pragma once
#include <cstdint>

enum class RankingType : int32_t { Local = 0, Friends = 1, Empty = 2 };

// The analytics' name of a ranking type.
inline const char* RankingTypeTrackingName(RankingType type) {
  switch (type) {
    case RankingType::Local:
      return "local";
    case RankingType::Friends:
      return "friends";
    default:
      return "empty";
  }
}
