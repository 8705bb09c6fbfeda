/*
 * Lays a count of cells over the line-based list of ListAdapterCore: the base class works with
 * lines as its items, and this template fills each line with cells. ResetItems settles the cells
 * per line and passes the base a line count; NewHolder then supplies empty lines and BindHolder
 * creates, places and binds their cells. Calls that take a cell index convert it with the same
 * _cellsPerLine, which changes only in ResetItems.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engyn/controls/ListAdapterCore.hpp"

namespace Engyn {

// The grid form of ListAdapter: cells grouped into lines (rows of a vertical grid, columns of
// a horizontal one), recycled by line. A line holds up to CellsPerLine() cells, made once with
// the same hooks as a list's items; a line rebound to another line binds each of its cells
// (UpdateViewsHolder) and disables the slots past the last cell.
template <class TParams, class TCellHolder>
class GridAdapter : public ListAdapterCore {
  ENGYN_TYPE(GridAdapter, (ListAdapterCore))
  static_assert(std::is_base_of_v<GridParams, TParams>, "parameters derive from GridParams");
  static_assert(std::is_base_of_v<ItemViewsHolder, TCellHolder>, "cell holders derive from ItemViewsHolder");

 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_Params", _Params);
  }

  TParams& Parameters() { return _Params; }
  const TParams& Parameters() const { return _Params; }

  // Sets the cell count (negative: ArgumentError) and lays the lines out again.
  void ResetItems(int cellCount, bool contentPanelEndEdgeStationary = false, bool keepVelocity = false) {
    // Refused before any member is written, so the old counts stay in force.
    if (cellCount < 0) ListAdapterCore::ResetItems(cellCount);  // throws
    SetUp();
    _cellCount = cellCount;
    _cellsPerLine = FitCellsPerLine();
    // Rounds up: 10 cells at 4 per line give (10 + 3) / 4 = 3 lines, the last with 2 cells. No
    // cells give 0 lines.
    ListAdapterCore::ResetItems((cellCount + _cellsPerLine - 1) / _cellsPerLine,
                                contentPanelEndEdgeStationary, keepVelocity);
  }
  int ItemsCount() const { return _cellCount; }
  int LinesCount() const { return ListAdapterCore::ItemsCount(); }
  int CellsPerLine() const { return _cellsPerLine; }
  // Scrolls to the line of the cell.
  void ScrollTo(int cellIndex, float normalizedOffset = 0.f, float itemPivot = 0.f) {
    CheckIndex(cellIndex, _cellCount);
    ListAdapterCore::ScrollTo(cellIndex / _cellsPerLine, normalizedOffset, itemPivot);
  }
  bool SmoothScrollTo(int cellIndex, float seconds, float normalizedOffset = 0.f, float itemPivot = 0.f,
                      ProgressCallback onProgress = {}, bool overrideCurrentScroll = false) {
    CheckIndex(cellIndex, _cellCount);
    return ListAdapterCore::SmoothScrollTo(cellIndex / _cellsPerLine, seconds, normalizedOffset, itemPivot,
                                           std::move(onProgress), overrideCurrentScroll);
  }
  // The bound cells, by cell index.
  std::vector<TCellHolder*> VisibleCells() const {
    // Hidden slots have ItemIndex -1 and are left out. The lines keep ownership of the holders,
    // and a later rebind can give a holder another cell.
    std::vector<TCellHolder*> out;
    for (ItemViewsHolder* h : Bound())
      for (const auto& cell : static_cast<Line*>(h)->cells)
        if (cell->ItemIndex >= 0) out.push_back(cell.get());
    return out;
  }
  // None when the cell is not bound.
  TCellHolder* CellHolderOf(int cellIndex) const {
    if (cellIndex < 0 || cellIndex >= _cellCount) return nullptr;
    auto* line = static_cast<Line*>(BoundTo(cellIndex / _cellsPerLine));
    if (!line) return nullptr;
    const size_t slot = static_cast<size_t>(cellIndex % _cellsPerLine);
    return slot < line->cells.size() ? line->cells[slot].get() : nullptr;
  }
  int CellHoldersCreated() const { return _cellsCreated; }

 protected:
  // BindHolder sets _making before calling this, and the new cell goes under that line.
  virtual std::unique_ptr<TCellHolder> CreateViewsHolder(int cellIndex) {
    auto holder = std::make_unique<TCellHolder>();
    holder->Init(_Params.itemPrefab, *_making, cellIndex);
    return holder;
  }
  virtual void UpdateViewsHolder(TCellHolder& holder) = 0;

  TParams _Params;

 private:
  // The base class sees a whole line as one item. The cells belong to the line and stay with it
  // when it is recycled.
  struct Line : ItemViewsHolder {
    std::vector<std::unique_ptr<TCellHolder>> cells;
  };

  // A positive maxCellsPerLine is taken as it is. Otherwise n cells take n * cell + (n - 1) * gap,
  // so n is (cross + gap) / (cell + gap): 320 across with cells of 100 and gaps of 10 gives 330 /
  // 110 = 3.
  int FitCellsPerLine() const {
    if (_Params.maxCellsPerLine > 0) return _Params.maxCellsPerLine;
    const bool horizontal = IsHorizontal();
    const float cross = ViewportCrossSize();
    const float cell = horizontal ? _Params.cellSize.y : _Params.cellSize.x;
    const float gap = horizontal ? _Params.cellSpacing.y : _Params.cellSpacing.x;
    const float fit = std::floor((cross + gap) / (cell + gap));
    // A zero divisor gives infinity or NaN, and a viewport smaller than one cell gives 0; all of
    // these become 1, which keeps the divisions by _cellsPerLine valid. The upper cap keeps the
    // cast within int.
    return std::isfinite(fit) && fit >= 1.f ? static_cast<int>(std::min(fit, 4096.f)) : 1;
  }

  const ListParams& BaseParams() const final { return _Params; }
  void ItemSizes(int, std::vector<float>& sizes) final {
    std::fill(sizes.begin(), sizes.end(), IsHorizontal() ? _Params.cellSize.x : _Params.cellSize.y);
  }
  // Any line can serve for any other, since BindHolder sets or hides each of its slots.
  bool CanRecycle(ItemViewsHolder&, int) final { return true; }
  std::unique_ptr<ItemViewsHolder> NewHolder(int lineIndex) final {
    auto line = std::make_unique<Line>();
    // No prefab: the line is a bare parent until BindHolder adds cells.
    line->Init({}, *Content(), lineIndex);
    line->root->GetSceneObject().SetName("Line");
    return line;
  }
  void BindHolder(ItemViewsHolder& holder) final {
    auto& line = static_cast<Line&>(holder);
    const bool horizontal = IsHorizontal();
    const Vector2 size = _Params.cellSize;
    for (int k = 0; k < _cellsPerLine; ++k) {
      const int cellIndex = line.ItemIndex * _cellsPerLine + k;
      const size_t slot = static_cast<size_t>(k);
      if (cellIndex >= _cellCount) {
        if (slot < line.cells.size()) Hide(*line.cells[slot]);
        continue;
      }
      // Slots are made on first need. Cells past the count come last in a line, so slots fill
      // without gaps and push_back lands at exactly this slot.
      if (slot >= line.cells.size()) {
        _making = line.root.Get();
        line.cells.push_back(CreateViewsHolder(cellIndex));
        ++_cellsCreated;
      }
      TCellHolder& cell = *line.cells[slot];
      cell.ItemIndex = cellIndex;
      if (cell.root) {
        RectTransform& rt = *cell.root;
        const float along = static_cast<float>(k);
        if (horizontal) {
          rt.SetAnchorMin({0.5f, 1.f});
          rt.SetAnchorMax({0.5f, 1.f});
          rt.SetPivot({0.5f, 1.f});
          // Cells go down from the line's top: slot 2 with a height of 50 and a gap of 10 sits at
          // -120.
          rt.SetAnchoredPosition({0.f, -along * (size.y + _Params.cellSpacing.y)});
        } else {
          rt.SetAnchorMin({0.f, 0.5f});
          rt.SetAnchorMax({0.f, 0.5f});
          rt.SetPivot({0.f, 0.5f});
          rt.SetAnchoredPosition({along * (size.x + _Params.cellSpacing.x), 0.f});
        }
        rt.SetSizeDelta(size);
        rt.GetSceneObject().SetActive(true);
      }
      // Runs last, when the cell has its index and place and its object is active.
      UpdateViewsHolder(cell);
    }
    // A reset can lower the cells per line, say from 4 to 3; slot 3 is then hidden but kept for
    // later use.
    for (size_t slot = static_cast<size_t>(_cellsPerLine); slot < line.cells.size(); ++slot)
      Hide(*line.cells[slot]);
  }
  static void Hide(TCellHolder& cell) {
    // -1 marks the slot as unbound, which VisibleCells tests.
    cell.ItemIndex = -1;
    if (cell.root) cell.root->GetSceneObject().SetActive(false);
  }

  int _cellCount = 0;
  int _cellsPerLine = 1;
  int _cellsCreated = 0;
  RectTransform* _making = nullptr;  // the line a new cell goes under
};

}  // namespace Engyn
