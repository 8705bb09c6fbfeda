#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/multiplayer/ui/BlockListListParams.hpp"
#include "game/multiplayer/ui/BlockListViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

// The blocked players by name, every row from one template; the search keeps the rows whose
// name or user id contains the text.
class BlockListListController : public Engyn::ListAdapter<BlockListListParams, BlockListViewsHolder> {
  ENGYN_TYPE(BlockListListController, (Engyn::ListAdapter<BlockListListParams, BlockListViewsHolder>))
 public:
  void SetData(const std::vector<BlockListCellData>& items) { SetItems(items); }
  void SetItems(const std::vector<BlockListCellData>& items);
  void FilterList(const std::string& text);

  // The rows shown, in order.
  const std::vector<BlockListCellData>& Rows() const { return _Params.Data; }

 protected:
  void Start() override;
  std::unique_ptr<BlockListViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(BlockListViewsHolder& holder) override;

 private:
  void Rebuild();

  std::vector<BlockListCellData> _originalSortedItems;
  bool _started = false;
};
