/*
 * Turns a saving record into a list of cells with position, kind, delay and connector shapes,
 * using arithmetic alone and touching no scene object. Cells drives the work: it takes the grid
 * side from Side and the shapes from Masks, while Outline, UvWindow, ParentScale and
 * CompletionDelay are separate steps for whoever draws the result. Nothing is stored between
 * calls, so the same record and piece size give the same cells.
 */
#include "game/collection/ui/PuzzleGridLayout.hpp"

#include <algorithm>
#include <cmath>

#include "game/collection/SavingAnimalModel.hpp"

// Rounds down to a whole side: 9 gives 3, and so does 10, whose tenth piece gets no cell. The
// 64-bit products keep the squares from overflowing.
int32_t PuzzleGridLayout::Side(int32_t requiredPieces) {
  if (requiredPieces < 1) return 0;
  auto n = static_cast<int32_t>(std::sqrt(static_cast<double>(requiredPieces)));
  // The double root may land a hair off an exact square.
  while (static_cast<int64_t>(n + 1) * (n + 1) <= requiredPieces) ++n;
  while (static_cast<int64_t>(n) * n > requiredPieces) --n;
  return n;
}

// Parity alternates like a chessboard, which makes shared sides opposite. With n = 3, cell (0, 0)
// has s = 0 and Right 0, while its neighbour (1, 0) has s = 1 and Left 1.
PieceMasks PuzzleGridLayout::Masks(int32_t row, int32_t column, int32_t n) {
  const int32_t s = (row + column) % 2;
  PieceMasks m;
  m.Left = row == 0 ? 2 : s;
  m.Right = row == n - 1 ? 2 : s;
  m.Bottom = column == 0 ? 2 : 1 - s;
  m.Top = column == n - 1 ? 2 : 1 - s;
  return m;
}

PieceOutline PuzzleGridLayout::Outline(const PieceMasks& m) {
  struct Row {
    PieceMasks masks;
    PieceOutline outline;
  };
  // Masks are listed as Left, Right, Top, Bottom, the member order of PieceMasks. Cell (0, 0) of a
  // larger grid gives {2, 0, 1, 2}, a corner, and takes sprite 0 unturned.
  static const Row kTable[] = {
      {{0, 0, 1, 1}, {2, {0, 0, 0}}},     {{1, 1, 0, 0}, {2, {0, 0, 90}}},
      {{0, 0, 1, 2}, {3, {0, 0, 0}}},     {{0, 0, 2, 1}, {3, {180, 0, 0}}},
      {{1, 2, 0, 0}, {3, {0, 180, 270}}}, {{2, 1, 0, 0}, {3, {0, 0, -90}}},
      {{1, 1, 0, 2}, {1, {0, 0, 0}}},     {{1, 1, 2, 0}, {1, {180, 0, 0}}},
      {{0, 2, 1, 1}, {1, {0, 180, 270}}}, {{2, 0, 1, 1}, {1, {0, 0, -90}}},
      {{0, 2, 1, 2}, {0, {0, 180, 0}}},   {{1, 2, 0, 2}, {0, {0, 0, 90}}},
      {{0, 2, 2, 1}, {0, {0, 0, -180}}},  {{2, 0, 1, 2}, {0, {0, 0, 0}}},
      {{2, 0, 2, 1}, {0, {180, 0, 0}}},   {{2, 1, 2, 0}, {0, {0, 0, -90}}},
  };
  for (const Row& row : kTable)
    if (row.masks == m) return row.outline;
  // A single piece (four straight sides) or a combination the grid never makes.
  return {};
}

std::vector<PuzzleCell> PuzzleGridLayout::Cells(const LastSavingAnimalModel& record, float pieceSize) {
  const int32_t n = Side(record.RequiredPieces);
  std::vector<PuzzleCell> cells;
  cells.reserve(static_cast<size_t>(n) * n);
  // Centres the grid on the parent's origin: n = 3 with size 100 starts at -100, giving offsets
  // -100, 0 and 100.
  const float start = static_cast<float>(1 - n) * pieceSize / 2.f;
  const auto holds = [](const std::vector<int32_t>& list, int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
  };
  int32_t animated = 0;
  for (int32_t column = 0; column < n; ++column)
    for (int32_t row = 0; row < n; ++row) {
      PuzzleCell cell;
      cell.Index = column * n + row;
      cell.Row = row;
      cell.Column = column;
      cell.OffsetX = start + static_cast<float>(row) * pieceSize;
      cell.OffsetY = start + static_cast<float>(column) * pieceSize;
      if (holds(record.EarnedPieces, cell.Index)) {
        // A newly added piece counts only if it is also in the earned list; otherwise the cell
        // stays Empty.
        if (holds(record.LastAddedAnimalPieces, cell.Index)) {
          cell.Kind = PuzzleCellKind::Animated;
          // Delays follow visiting order, not the order of earning: the first drop waits 0.3 s,
          // the second 0.6 s.
          cell.AppearDelay = static_cast<float>(++animated) * kAppearStep;
        } else {
          cell.Kind = PuzzleCellKind::Piece;
        }
      }
      cell.Masks = Masks(row, column, n);
      cells.push_back(cell);
    }
  return cells;
}

float PuzzleGridLayout::CompletionDelay(int32_t addedPieces) {
  return static_cast<float>(std::max(addedPieces, 0)) * kAppearStep + kCompletionTail;
}

float PuzzleGridLayout::ParentScale(float maxSize, float pieceSize, int32_t n) {
  if (n < 1 || pieceSize <= 0.f) return 1.f;
  return maxSize / (pieceSize * static_cast<float>(n));
}

std::array<std::array<float, 2>, 4> PuzzleGridLayout::UvWindow(int32_t row, int32_t column, float uvWidth,
                                                               float uvHeight) {
  // Border cells reach outside 0 to 1: with n = 4, row 0 spans -0.25 to 0.5.
  const float left = static_cast<float>(row - 1) * uvWidth;
  const float right = static_cast<float>(row + 2) * uvWidth;
  const float bottom = static_cast<float>(column - 1) * uvHeight;
  const float top = static_cast<float>(column + 2) * uvHeight;
  return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}
