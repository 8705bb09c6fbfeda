#pragma once
#include <vector>

#include "game/multiplayer/ui/BlockListCellData.hpp"
#include "platform/engyn/controls/ListParams.hpp"

// The block list's parameters: the row template (the item template) and the rows.
struct BlockListListParams : Engyn::ListParams {
  std::vector<BlockListCellData> Data;

  template <class V>
  void Fields(V& v) {
    ListParams::Fields(v);
  }
};
