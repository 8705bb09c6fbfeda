/*
 * Ties a list row to its cell controller, which CollectViews must find before SetData can show
 * anything.
 */
#pragma once
#include "game/multiplayer/ui/BlockListCellController.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"

// One shown row of the block list.
class BlockListViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void SetData(const BlockListCellData& data);
  const Engyn::Ref<BlockListCellController>& View() const { return _view; }

 private:
  Engyn::Ref<BlockListCellController> _view;
};
