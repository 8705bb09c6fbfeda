#pragma once
#include <string>
#include <vector>

#include "platform/engyn/controls/GridAdapter.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The grid's parameters: the cell template and the words shown.
struct MyGridParams : Engyn::GridParams {
  std::vector<std::string> Data;
};

// One cell of the bonus-words grid: the first text under its root.
class BonusWordCellViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  Engyn::Ref<Engyn::TextLabel> TitleText;
};

// The bonus words found in the level, a recycling grid.
class BonusWordsScrollGrid : public Engyn::GridAdapter<MyGridParams, BonusWordCellViewsHolder> {
  ENGYN_TYPE(BonusWordsScrollGrid, (Engyn::GridAdapter<MyGridParams, BonusWordCellViewsHolder>))
 public:
  // Set before the grid starts.
  std::vector<std::string> WordList;

 protected:
  void Start() override;
  void UpdateViewsHolder(BonusWordCellViewsHolder& holder) override;
};
