#pragma once
#include <cstdint>

namespace Lanternfold::Ads {

// The state of one ad kind; every kind shares it.
enum class AdState : int32_t {
  UNINITIALIZED = 0,
  INITIALIZING = 1,
  IDLE = 2,
  LOADING = 3,
  AVAILABLE = 4,
  ABOUT_TO_SHOW = 5,
  SHOWING = 6
};

enum class BannerPosition : int32_t { TOP = 0, BOTTOM = 1 };

}  // namespace Lanternfold::Ads
