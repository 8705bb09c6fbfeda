/*
 * Copies the board and keeps the largest row or column index of an empty cell: one at row 1,
 * column 4 gives 4.
 */
#include "game/level-editor/ReorganizedGrid.hpp"

#include <algorithm>

ReorganizedGrid::ReorganizedGrid(const Board& dataBoard) {
  for (size_t r = 0; r < dataBoard.size(); ++r) {
    _dataBoard.push_back(dataBoard[r]);
    for (size_t c = 0; c < dataBoard[r].size(); ++c) {
      const auto& cell = dataBoard[r][c];
      if (!cell || cell->empty())
        _biggestDimension = std::max(_biggestDimension, static_cast<int>(std::max(r, c)));
    }
  }
}
