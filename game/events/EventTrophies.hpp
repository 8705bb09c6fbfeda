#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One row of the trophies list: the trophies' image names, in order.
struct TrophiesViewData {
  std::vector<std::string> Trophies;
};

namespace EventTrophies {

// The list shows at least this many rows, empty ones added.
inline constexpr int32_t kMinimumRows = 2;

// The trophies cut in order into rows of `imageCount` (a last, shorter row kept when it holds
// one), then empty rows up to `minimumRows`. A row template holding no image still gets one a row.
std::vector<TrophiesViewData> Rows(const std::vector<std::string>& trophies, int32_t imageCount,
                                   int32_t minimumRows = kMinimumRows);

}  // namespace EventTrophies
