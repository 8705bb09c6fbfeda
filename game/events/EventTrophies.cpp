/*
 * Cuts a flat list of trophy names into display rows and pads the result to a minimum number of
 * rows.
 */
#include "game/events/EventTrophies.hpp"

#include <algorithm>

namespace EventTrophies {

std::vector<TrophiesViewData> Rows(const std::vector<std::string>& trophies, int32_t imageCount,
                                   int32_t minimumRows) {
  // A template without images would never fill a row.
  const size_t perRow = static_cast<size_t>(std::max<int32_t>(imageCount, 1));
  std::vector<TrophiesViewData> rows;
  // Five trophies at two per row give rows starting at 0, 2 and 4; the last is cut to one name,
  // and a minimum of 2 then adds no empty row.
  for (size_t i = 0; i < trophies.size(); i += perRow) {
    const size_t end = std::min(trophies.size(), i + perRow);
    rows.push_back({std::vector<std::string>(trophies.begin() + static_cast<std::ptrdiff_t>(i),
                                             trophies.begin() + static_cast<std::ptrdiff_t>(end))});
  }
  while (rows.size() < static_cast<size_t>(std::max<int32_t>(minimumRows, 0))) rows.emplace_back();
  return rows;
}

}  // namespace EventTrophies
