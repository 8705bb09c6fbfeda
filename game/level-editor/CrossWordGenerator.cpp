/*
 * Lays out a word list as a crossword by random trial: Generate builds a layout per attempt,
 * scores it with CrossWordBoardScore and keeps the best. Within an attempt a word is placed only
 * where it crosses a placed word on an equal letter, passes CrossWord's pair test and fills no 2 x
 * 2 block. The board list and the Occupancy grid describe the same layout, so they must be cleared
 * and extended together. Coordinates may go negative while building; the winner is shifted to
 * start at column and row 0.
 */
#include "game/level-editor/CrossWordGenerator.hpp"

#include <algorithm>
#include <cstdlib>

#include "game/features/ListExtensions.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

// Cells of the layout being built, on a square big enough for any layout of the words around (0, 0),
// so that a candidate is tested against it without building a grid.
class Occupancy {
 public:
  // Holds coordinates from -extent - 1 to extent + 1, so an extent of 10 gives a side of 23. The
  // outer ring lets the block test look one cell past a word without leaving the array.
  explicit Occupancy(int extent)
      : _extent(extent), _side(2 * extent + 3), _cells(size_t(_side) * size_t(_side)) {}

  bool At(int x, int y) const { return _cells[Index(x, y)] != 0; }
  void Mark(const CrossWord& w) {
    for (int i = 0; i < w.Length(); ++i) {
      const size_t idx = Index(CellX(w, i), CellY(w, i));
      // Only a cell's first mark records its index, so a crossing is not listed twice.
      if (_cells[idx]++ == 0) _set.push_back(idx);
    }
  }
  void Clear() {
    // Resets just the cells in use, which is far cheaper than wiping the square before each
    // attempt.
    for (size_t idx : _set) _cells[idx] = 0;
    _set.clear();
  }
  // A full 2 x 2 block once the word is added; the board without it has none, so only blocks
  // holding one of its cells need a look.
  bool MakesFullBlock(const CrossWord& w) const {
    // The candidate counts as filled without being marked, so a rejected one leaves nothing to
    // undo.
    auto filled = [&](int x, int y) { return At(x, y) || Covers(w, x, y); };
    for (int i = 0; i < w.Length(); ++i) {
      const int cx = CellX(w, i), cy = CellY(w, i);
      for (int dx = -1; dx <= 0; ++dx)
        for (int dy = -1; dy <= 0; ++dy) {
          // Top left corner of one of the four blocks holding the cell: for (5, 5) these are (4,
          // 4), (4, 5), (5, 4) and (5, 5).
          const int x = cx + dx, y = cy + dy;
          if (filled(x, y) && filled(x + 1, y) && filled(x, y + 1) && filled(x + 1, y + 1)) return true;
        }
    }
    return false;
  }
  static int CellX(const CrossWord& w, int i) {
    return w.Position.x + (w.Direction == WordDirection::HORIZONTAL ? i : 0);
  }
  static int CellY(const CrossWord& w, int i) {
    return w.Position.y + (w.Direction == WordDirection::VERTICAL ? i : 0);
  }

 private:
  static bool Covers(const CrossWord& w, int x, int y) {
    if (w.Direction == WordDirection::HORIZONTAL)
      return y == w.Position.y && x >= w.Position.x && x < w.MaxX();
    return x == w.Position.x && y >= w.Position.y && y < w.MaxY();
  }
  // There is no bounds check; the extent given to the constructor has to cover the layout.
  size_t Index(int x, int y) const {
    return size_t(y + _extent + 1) * size_t(_side) + size_t(x + _extent + 1);
  }

  int _extent;
  int _side;
  std::vector<uint8_t> _cells;
  std::vector<size_t> _set;
};

template <class F>
void ForEachCell(const CrossWord& w, F&& f) {
  for (int i = 0; i < w.Length(); ++i) f(Occupancy::CellX(w, i), Occupancy::CellY(w, i));
}

}  // namespace

// Widens the limits passed in and does not reset them. Callers here start from zeros, so the
// origin is always inside.
void CrossWordGenerator::ComputeBoardLimits(const std::vector<CrossWord>& crossWordBoard, int& maxX,
                                            int& maxY, int& minX, int& minY) {
  for (const auto& w : crossWordBoard) {
    maxX = std::max(maxX, w.MaxX());
    maxY = std::max(maxY, w.MaxY());
    minX = std::min(minX, w.Position.x);
    minY = std::min(minY, w.Position.y);
  }
}

// Checks the whole board on a grid of its own, whereas Occupancy looks only around the new word
// and counts on the rest being free of full blocks.
bool CrossWordGenerator::IsValidBoard(const std::vector<CrossWord>& crossWordBoard,
                                      const CrossWord& newWord) {
  std::vector<CrossWord> board = crossWordBoard;
  board.push_back(newWord);
  int maxX = 0, maxY = 0, minX = 0, minY = 0;
  ComputeBoardLimits(board, maxX, maxY, minX, minY);
  // The 1 is needed because MaxX of a vertical word is its own column, not the one after it: a
  // word in column 4 needs 5 columns.
  const int columns = std::abs(maxX - minX) + 1;
  const int rows = std::abs(maxY - minY) + 1;
  std::vector<uint8_t> grid(size_t(columns) * size_t(rows));
  for (const auto& w : board)
    ForEachCell(w, [&](int x, int y) { grid[size_t(y - minY) * size_t(columns) + size_t(x - minX)] = 1; });
  auto at = [&](int c, int r) { return grid[size_t(r) * size_t(columns) + size_t(c)] != 0; };
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c)
      if (at(c, r) && at(c + 1, r) && at(c, r + 1) && at(c + 1, r + 1)) return false;
  return true;
}

float CrossWordGenerator::GetIntersectionScore(const std::vector<CrossWord>& crossWordBoard) {
  int maxX = 0, maxY = 0, minX = 0, minY = 0;
  ComputeBoardLimits(crossWordBoard, maxX, maxY, minX, minY);
  const int columns = std::abs(maxX - minX) + 1;
  const int rows = std::abs(maxY - minY) + 1;
  std::vector<int> counts(size_t(columns) * size_t(rows));
  int totalLength = 0;
  for (const auto& w : crossWordBoard) {
    totalLength += w.Length();
    ForEachCell(w, [&](int x, int y) { ++counts[size_t(y - minY) * size_t(columns) + size_t(x - minX)]; });
  }
  int sum = 0;
  // An empty cell counts -1, a single letter 0 and a crossing 1, so wide, sparse layouts go
  // negative. Two three-letter words sharing their first letter at (0, 0) span a 4 x 4 grid: 6
  // letters less 16 cells is -10, divided by 6 letters. The board must hold a letter, as the total
  // length is the divisor.
  for (int c : counts) sum += c - 1;
  return static_cast<float>(sum) / static_cast<float>(totalLength);
}

float CrossWordGenerator::CrossWordBoardScore(const std::vector<CrossWord>& crossWordBoard, int numWords,
                                              int maxBoardColumns, int maxBoardRows, float squareShapeWeight,
                                              float smallBoardWeight, float intersectionsWeight) {
  const float c = static_cast<float>(maxBoardColumns);
  const float r = static_cast<float>(maxBoardRows);
  int w = 0, h = 0;
  for (const auto& word : crossWordBoard) {
    w = std::max(w, word.MaxX());
    h = std::max(h, word.MaxY());
  }
  // Generate takes only scores above 0, so returning 0 rules the layout out.
  if (static_cast<float>(h) > r || static_cast<float>(w) > c) return 0;
  const float hw = static_cast<float>(h * w);
  // With 10 columns, a layout 6 wide and 5 high earns 0.7 of the weight here and 0.9 of the
  // square-shape weight below.
  float score = (c * c - hw) / (c * c) * smallBoardWeight;
  // The share of words placed has a fixed factor instead of a caller's weight: 6 of 8 words give 3
  // points.
  score += 4.0f * static_cast<float>(crossWordBoard.size()) / static_cast<float>(numWords);
  score += (c - static_cast<float>(std::abs(w - h))) / c * squareShapeWeight;
  score += GetIntersectionScore(crossWordBoard) * intersectionsWeight;
  return score;
}

// Words that find no crossing are missing from the result, and the result is empty when no attempt
// scores above 0.
std::vector<CrossWord> CrossWordGenerator::Generate(const std::vector<std::string>& wordList,
                                                    int maxBoardColumns, int maxBoardRows,
                                                    const LayoutWeights& randomLayoutController) {
  // Nothing to lay out: no board rather than a missing first word.
  if (wordList.empty()) return {};
  const float squareShapeWeight = randomLayoutController.SquareShapeWeight;
  const float smallBoardWeight = randomLayoutController.SmallBoardWeight;
  const float intersectionsWeight = randomLayoutController.IntersectionsWeight;
  const int numWords = static_cast<int>(wordList.size());

  // Each further word crosses a placed one, so no letter lies farther from the origin than the
  // total of letters. Words of 4, 5 and 3 letters give 13.
  int extent = 1;
  for (const auto& w : wordList) extent += static_cast<int>(w.size());
  Occupancy occupancy(extent);

  std::vector<CrossWord> best;
  float bestScore = 0;
  std::vector<CrossWord> board;
  std::vector<CrossWord> candidates;
  std::vector<size_t> kept;
  board.reserve(wordList.size());

  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::vector<std::string> words = wordList;
    ListExtensions::Shuffle(words);
    board.clear();
    occupancy.Clear();
    // This constructor puts the word at (0, 0) in a random direction, so the layouts differ in
    // orientation too.
    board.emplace_back(words.front());
    occupancy.Mark(board.back());
    words.erase(words.begin());

    bool placedInPass = true;
    // A word that fits nowhere now may cross one placed later, so passes repeat until one places
    // nothing.
    while (placedInPass && !words.empty()) {
      placedInPass = false;
      // Runs backwards so that erasing a placed word does not move those still to be visited.
      for (int wi = static_cast<int>(words.size()) - 1; wi >= 0; --wi) {
        const std::string& word = words[size_t(wi)];
        candidates.clear();
        for (const auto& placed : board) {
          for (int p = 0; p < placed.Length(); ++p)
            for (int q = 0; q < static_cast<int>(word.size()); ++q) {
              if (placed.Word[size_t(p)] != word[size_t(q)]) continue;
              // The new word runs across the placed one and starts q cells before the shared
              // letter. For a horizontal word at (2, 3) with p 1 and q 2 it starts at (3, 1),
              // which puts its third letter on (3, 3).
              if (placed.Direction == WordDirection::HORIZONTAL)
                candidates.emplace_back(word, placed.Position.x + p, placed.Position.y - q,
                                        WordDirection::VERTICAL);
              else
                candidates.emplace_back(word, placed.Position.x - q, placed.Position.y + p,
                                        WordDirection::HORIZONTAL);
            }
        }
        kept.clear();
        for (int ci = static_cast<int>(candidates.size()) - 1; ci >= 0; --ci) {
          const CrossWord& candidate = candidates[size_t(ci)];
          bool ok = true;
          for (const auto& placed : board)
            if (!placed.IsValidIntersection(candidate)) {
              ok = false;
              break;
            }
          // Needed besides the pair test, since several words together can fill a block that no
          // two of them reveal.
          if (ok && occupancy.MakesFullBlock(candidate)) ok = false;
          if (ok) kept.push_back(size_t(ci));
        }
        if (kept.empty()) continue;
        // The survivors keep their making order for the draw.
        std::reverse(kept.begin(), kept.end());
        const CrossWord& chosen =
            candidates[kept[size_t(Engyn::Random::Range(0, static_cast<int32_t>(kept.size())))]];
        board.push_back(chosen);
        occupancy.Mark(board.back());
        // Comes after the last use of `word`, which refers into this list.
        words.erase(words.begin() + wi);
        placedInPass = true;
      }
    }

    const float score = CrossWordBoardScore(board, numWords, maxBoardColumns, maxBoardRows, squareShapeWeight,
                                            smallBoardWeight, intersectionsWeight);
    if (score > bestScore) {
      bestScore = score;
      best = board;
    }
  }

  // The first word starts at (0, 0), so neither minimum can be above 0. Moving the words by the
  // same amount keeps their crossings: with a leftmost start at -3, each column grows by 3.
  int minX = 0, minY = 0;
  for (const auto& w : best) {
    minX = std::min(minX, w.Position.x);
    minY = std::min(minY, w.Position.y);
  }
  for (auto& w : best) {
    w.Position.x -= minX;
    w.Position.y -= minY;
  }
  return best;
}
