#pragma once
#include <vector>

#include "game/events/ui/EventsRankingCellData.hpp"
#include "platform/engyn/controls/ListParams.hpp"

// The ranking list's parameters: the cell template (the item template) and the rows in order.
struct EventsRankingListParams : Engyn::ListParams {
  std::vector<EventsRankingCellData> Data;
};
