// The jigsaw grid of an animal's picture: cells, drop timing, connector shapes and outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/PuzzleGridLayout.hpp"

namespace {

LastSavingAnimalModel Record(int32_t required, std::vector<int32_t> earned, std::vector<int32_t> added) {
  LastSavingAnimalModel record;
  record.RequiredPieces = required;
  record.EarnedPieces = std::move(earned);
  record.LastAddedAnimalPieces = std::move(added);
  return record;
}

// Returns a pointer into the given vector, so the vector must be kept in a variable for as long as
// the result is used. An index without a cell gives null.
const PuzzleCell* CellAt(const std::vector<PuzzleCell>& cells, int32_t index) {
  for (const auto& cell : cells)
    if (cell.Index == index) return &cell;
  return nullptr;
}

// The side is the square root rounded down: 10 pieces give 3 and 24 give 4, and the pieces beyond
// the square get no cell. Zero and negative counts give 0.
TEST(PuzzleGrid, SideIsTheWholeRootAndNothingBelowOnePiece) {
  const struct {
    int32_t required, side;
  } cases[] = {{16, 4}, {9, 3}, {10, 3}, {1, 1}, {3, 1}, {25, 5}, {24, 4}, {0, 0}, {-4, 0}};
  for (const auto& c : cases) EXPECT_EQ(PuzzleGridLayout::Side(c.required), c.side) << c.required;
}

// The index is column * side + row, so cell 6 in a grid of side 4 is column 1, row 2. The row
// moves a cell along x and the column along y: x = -97.5 + 130 = 32.5 and y = -97.5 + 65 = -32.5.
TEST(PuzzleGrid, CellsGoColumnByColumnWithTheirIndexAndOffset) {
  const auto cells = PuzzleGridLayout::Cells(Record(16, {}, {}), 65.f);
  ASSERT_EQ(cells.size(), 16u);
  const PuzzleCell* six = CellAt(cells, 6);
  ASSERT_TRUE(six);
  EXPECT_EQ(six->Row, 2);
  EXPECT_EQ(six->Column, 1);
  // start = (1 - 4) * 65 / 2 = -97.5
  EXPECT_FLOAT_EQ(six->OffsetX, -97.5f + 2 * 65.f);
  EXPECT_FLOAT_EQ(six->OffsetY, -97.5f + 65.f);
  for (size_t i = 0; i < cells.size(); ++i)
    EXPECT_EQ(cells[i].Index, static_cast<int32_t>(i)) << "visiting order";
}

// A piece must be earned to show; one that was also just added is animated. Each animated piece
// waits 0.3 seconds longer than the one before, and a piece shown from the start, like 0 here,
// takes no turn.
TEST(PuzzleGrid, EarnedPiecesShowAndJustAddedOnesDropInVisitingOrder) {
  {
    const auto cells = PuzzleGridLayout::Cells(Record(9, {0, 5}, {5}), 65.f);
    EXPECT_EQ(CellAt(cells, 0)->Kind, PuzzleCellKind::Piece);
    EXPECT_EQ(CellAt(cells, 5)->Kind, PuzzleCellKind::Animated);
    EXPECT_FLOAT_EQ(CellAt(cells, 5)->AppearDelay, 0.3f);
    for (int32_t i : {1, 2, 3, 4, 6, 7, 8}) EXPECT_EQ(CellAt(cells, i)->Kind, PuzzleCellKind::Empty) << i;
    // Completion comes 0.6 seconds after the last drop begins: 0.3 * 1 + 0.6 = 0.9 for one piece,
    // and 0.3 * 3 + 0.6 = 1.5 for three.
    EXPECT_FLOAT_EQ(PuzzleGridLayout::CompletionDelay(1), 0.9f);
  }
  {
    // Earned in another order than they are visited.
    const auto cells = PuzzleGridLayout::Cells(Record(9, {7, 1, 4}, {7, 1, 4}), 65.f);
    // The save lists 7, 1, 4, but the delays follow the order in which cells are visited, so 1
    // drops first and 7 last.
    EXPECT_FLOAT_EQ(CellAt(cells, 1)->AppearDelay, 0.3f);
    EXPECT_FLOAT_EQ(CellAt(cells, 4)->AppearDelay, 0.6f);
    EXPECT_FLOAT_EQ(CellAt(cells, 7)->AppearDelay, 0.9f);
    EXPECT_FLOAT_EQ(PuzzleGridLayout::CompletionDelay(3), 1.5f);
  }
}

TEST(PuzzleGrid, CountsOutOfRangeDrawNothingBeyondTheGrid) {
  EXPECT_TRUE(PuzzleGridLayout::Cells(Record(0, {0, 1}, {1}), 65.f).empty());
  EXPECT_TRUE(PuzzleGridLayout::Cells(Record(-3, {0}, {0}), 65.f).empty());
  // 10 pieces: a 3 by 3 grid; the saved index 9 and a stray 40 have no cell.
  const auto cells = PuzzleGridLayout::Cells(Record(10, {0, 9, 40}, {9, 40}), 65.f);
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(CellAt(cells, 0)->Kind, PuzzleCellKind::Piece);
  EXPECT_FALSE(CellAt(cells, 9));
  for (const auto& cell : cells) EXPECT_NE(cell.Kind, PuzzleCellKind::Animated);
  EXPECT_FLOAT_EQ(PuzzleGridLayout::ParentScale(200.f, 65.f, 0), 1.f) << "no grid, no division";
}

// Over every grid the game can draw: straight borders, and every shared side carries opposite
// connector shapes, so neighbours always fit.
TEST(PuzzleGrid, SharedSidesAreAlwaysOppositeAndBordersStraight) {
  // Mask 2 is a straight side, while 0 and 1 are the two connector shapes that fit each other, so
  // a shared side must add up to 1. Rows run from left to right and columns from bottom to top.
  // Comparing each cell with its right and upper neighbour covers each shared side once.
  for (int32_t n = 1; n <= 6; ++n)
    for (int32_t column = 0; column < n; ++column)
      for (int32_t row = 0; row < n; ++row) {
        const PieceMasks m = PuzzleGridLayout::Masks(row, column, n);
        const std::string where =
            std::to_string(n) + ":" + std::to_string(row) + "," + std::to_string(column);
        EXPECT_EQ(m.Left == 2, row == 0) << where;
        EXPECT_EQ(m.Right == 2, row == n - 1) << where;
        EXPECT_EQ(m.Bottom == 2, column == 0) << where;
        EXPECT_EQ(m.Top == 2, column == n - 1) << where;
        if (row + 1 < n) {
          EXPECT_EQ(m.Right + PuzzleGridLayout::Masks(row + 1, column, n).Left, 1) << where;
        }
        if (column + 1 < n) {
          EXPECT_EQ(m.Top + PuzzleGridLayout::Masks(row, column + 1, n).Bottom, 1) << where;
        }
        // Every combination the grid makes has its outline, but the lone piece's.
        if (n > 1) {
          EXPECT_GE(PuzzleGridLayout::Outline(m).Sprite, 0) << where;
        }
      }
  EXPECT_EQ(PuzzleGridLayout::Masks(0, 0, 1), (PieceMasks{2, 2, 2, 2}));
  EXPECT_FLOAT_EQ(PuzzleGridLayout::ParentScale(200.f, 65.f, 1), 200.f / 65.f);
  // The scale fits the whole grid into the parent: four cells of 65 take 260, so a parent of 200
  // gives 200 / 260.
  EXPECT_FLOAT_EQ(PuzzleGridLayout::ParentScale(200.f, 65.f, 4), 200.f / 260.f);
}

// Several mask sets share a sprite and differ in rotation. The angles are compared as plain
// numbers, so -90 and 270 count as different here even though they turn a piece the same way.
TEST(PuzzleGrid, OutlineSpriteFollowsStraightSidesAndConnectors) {
  const struct {
    PieceMasks masks;
    int32_t sprite;
    std::array<float, 3> euler;
  } cases[] = {
      {{0, 0, 1, 1}, 2, {0, 0, 0}},    {{1, 1, 0, 0}, 2, {0, 0, 90}},    {{0, 0, 1, 2}, 3, {0, 0, 0}},
      {{0, 0, 2, 1}, 3, {180, 0, 0}},  {{1, 2, 0, 0}, 3, {0, 180, 270}}, {{2, 1, 0, 0}, 3, {0, 0, -90}},
      {{1, 1, 0, 2}, 1, {0, 0, 0}},    {{1, 1, 2, 0}, 1, {180, 0, 0}},   {{0, 2, 1, 1}, 1, {0, 180, 270}},
      {{2, 0, 1, 1}, 1, {0, 0, -90}},  {{0, 2, 1, 2}, 0, {0, 180, 0}},   {{1, 2, 0, 2}, 0, {0, 0, 90}},
      {{0, 2, 2, 1}, 0, {0, 0, -180}}, {{2, 0, 1, 2}, 0, {0, 0, 0}},     {{2, 0, 2, 1}, 0, {180, 0, 0}},
      {{2, 1, 2, 0}, 0, {0, 0, -90}},  {{2, 2, 2, 2}, -1, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const PieceOutline outline = PuzzleGridLayout::Outline(c.masks);
    const std::string masks = std::to_string(c.masks.Left) + std::to_string(c.masks.Right) +
                              std::to_string(c.masks.Top) + std::to_string(c.masks.Bottom);
    EXPECT_EQ(outline.Sprite, c.sprite) << masks;
    EXPECT_EQ(outline.Euler, c.euler) << masks;
    // The lone piece has four straight sides and no sprite, so the counting rule below does not
    // apply to it.
    if (c.sprite < 0) continue;
    // The rule behind the table: corners 0, inner pieces 2, border pieces 3 with two 0 masks.
    int32_t straight = 0, zeros = 0;
    // Counting is enough to find the sprite. Masks 0, 0, 1, 2 have one straight side and two
    // zeros, which gives 3; masks 1, 1, 0, 2 have one straight side and a single zero, which gives
    // 1.
    for (int32_t v : {c.masks.Left, c.masks.Right, c.masks.Top, c.masks.Bottom}) {
      straight += v == 2;
      zeros += v == 0;
    }
    EXPECT_EQ(c.sprite, straight == 2 ? 0 : straight == 0 ? 2 : zeros == 2 ? 3 : 1) << masks;
  }
}

// The window reaches one cell beyond the piece on each side, which leaves room for connectors. For
// row 2 and column 1 with cells of 0.25, u runs from (2 - 1) * 0.25 = 0.25 to (2 + 2) * 0.25 = 1,
// and v from 0 to 0.75.
TEST(PuzzleGrid, ThePictureWindowIsThreeCellsWide) {
  const auto uv = PuzzleGridLayout::UvWindow(2, 1, 0.25f, 0.25f);
  EXPECT_FLOAT_EQ(uv[0][0], 0.25f);  // bottom-left
  EXPECT_FLOAT_EQ(uv[0][1], 0.f);
  EXPECT_FLOAT_EQ(uv[1][0], 1.f);  // bottom-right
  EXPECT_FLOAT_EQ(uv[1][1], 0.f);
  EXPECT_FLOAT_EQ(uv[2][0], 0.25f);  // top-left
  EXPECT_FLOAT_EQ(uv[2][1], 0.75f);
  EXPECT_FLOAT_EQ(uv[3][0], 1.f);  // top-right
  EXPECT_FLOAT_EQ(uv[3][1], 0.75f);
}

}  // namespace
