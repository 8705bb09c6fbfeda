/*
 * Brings a level record back in line with its board: it reports too many rows, rederives the wheel
 * letters, and rebuilds the collectibles. Coins are not carried over from the record but worked
 * out from the board, on words that stand apart from the crossing ones; other collectibles then
 * share the remaining letter cells. The coin word step adds such a separate word, so it has to run
 * before the collectibles are rebuilt for its cells to receive coins. Records without a layout are
 * left as they are.
 */
#include "game/level-editor/LevelValidation.hpp"

#include <algorithm>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "game/level-editor/EditorAttrs.hpp"
#include "game/level-editor/GoldCollectible.hpp"
#include "game/level-editor/MasterWordHelper.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace Lanternfold::Attributes;

namespace {

// The object under a collectible's first key, or none.
AttrPtr<AttrDic> Inner(const AttrDic& collectible) {
  if (collectible.Count() == 0) return nullptr;
  // The iterator's value lives only as long as the iterator: look the key up again.
  AttrPtr<Attr> value = collectible.Get(std::string((*collectible.begin()).first));
  return value && value->IsDic() ? value->AsDic() : nullptr;
}

std::string KindOf(const AttrDic& collectible) {
  return collectible.Count() == 0 ? std::string() : std::string((*collectible.begin()).first);
}

std::string PositionText(const std::optional<LevelValidation::GridPosition>& pos) {
  return pos ? "[" + std::to_string(pos->first) + "," + std::to_string(pos->second) + "]" : "none";
}

}  // namespace

std::optional<std::string> LevelValidation::ValidateBoardSize(const LevelEditor::LevelData& levelData) {
  // A record without a layout passes, since there are no rows to count.
  if (!levelData.layout || static_cast<int64_t>(levelData.layout->board.size()) <= kMaxRows)
    return std::nullopt;
  return "Level " + std::to_string(levelData.level_id) + " has more than 11 rows";
}

void LevelValidation::ValidateMasterWord(LevelEditor::LevelData& levelData) {
  if (!levelData.layout) return;
  auto& letters = levelData.layout->letters;
  const std::string masterWord = MasterWordHelper::FindMasterWord(levelData.layout->board);
  // The letters are replaced only when they do not match the board's master word, so a matching
  // record keeps its own. Too many letters are logged below but not cut.
  if (!MasterWordHelper::AreEqual(letters, masterWord)) letters = MasterWordHelper::StringToArray(masterWord);
  if (letters.size() > size_t(kMaxLetters))
    Lanternfold::Base::Log::e("Master word for level " + std::to_string(levelData.level_id) +
                              " has more than 8 letters");
}

bool LevelValidation::CellHasLetter(const Board& board, int32_t i, int32_t j) {
  // Positions off the board count as empty, so callers can ask about the neighbours of edge cells
  // without checking bounds themselves.
  if (i < 0 || j < 0 || size_t(i) >= board.size() || size_t(j) >= board[size_t(i)].size()) return false;
  return !board[size_t(i)][size_t(j)].empty();
}

LevelValidation::GridPosition LevelValidation::ComputeGridSize(const Board& board) {
  return {static_cast<int32_t>(board.size()), board.empty() ? 0 : static_cast<int32_t>(board.front().size())};
}

void LevelValidation::ResetMainGridWords(std::vector<std::vector<int32_t>>& neighbourDirections, int32_t i,
                                         int32_t j) {
  // By hand rather than by recursion: a long run of letters would go as deep as it is long.
  std::vector<GridPosition> pending{{i, j}};
  while (!pending.empty()) {
    const auto [r, c] = pending.back();
    pending.pop_back();
    if (r < 0 || c < 0 || size_t(r) >= neighbourDirections.size() ||
        size_t(c) >= neighbourDirections[size_t(r)].size() || neighbourDirections[size_t(r)][size_t(c)] == 0)
      continue;
    // Zeroing the cell also marks it as visited, which is what ends the loop: a cell reached again
    // from a neighbour is skipped by the test above. Neighbours are pushed unchecked and tested
    // when they are popped.
    neighbourDirections[size_t(r)][size_t(c)] = 0;
    pending.insert(pending.end(), {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}});
  }
}

// Each letter counts the directions, vertical and horizontal, in which it has a neighbour: 0 for a
// lone letter, 1 inside a single word, 2 at a crossing. Clearing everything connected to a
// crossing leaves 1 only on words that cross nothing. If "cat" crosses "tip" at the t and "dog"
// stands two rows below them, only d, o and g remain. A board without crossings keeps all its
// words as coin cells.
std::vector<LevelValidation::GridPosition> LevelValidation::FindCoinsCells(const Board& board) {
  const auto [rows, columns] = ComputeGridSize(board);
  std::vector<std::vector<int32_t>> counters(size_t(rows), std::vector<int32_t>(size_t(columns), 0));
  std::vector<GridPosition> crossings;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      if (!CellHasLetter(board, r, c)) continue;
      int32_t& counter = counters[size_t(r)][size_t(c)];
      if (CellHasLetter(board, r - 1, c) || CellHasLetter(board, r + 1, c)) ++counter;
      if (CellHasLetter(board, r, c - 1) || CellHasLetter(board, r, c + 1)) ++counter;
      if (counter > 1) crossings.emplace_back(r, c);
    }
  // Clearing waits until all cells are counted; done during the first pass, it would miss cells
  // not yet counted, and they would later get a 1 and pass for coin cells.
  for (const auto& [r, c] : crossings) ResetMainGridWords(counters, r, c);
  std::vector<GridPosition> coins;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c)
      if (counters[size_t(r)][size_t(c)] == 1) coins.emplace_back(r, c);
  return coins;
}

bool LevelValidation::IsCoinCollectible(const Attr& collectible) {
  if (!collectible.IsDic()) return false;
  AttrPtr<Attr> resource = collectible.AsDic()->Get("resource");
  if (!resource || !resource->IsDic()) return false;
  AttrPtr<Attr> type = resource->AsDic()->Get("type");
  return type && type->IsValue() && type->AsValue()->AttrValueType() == AttrValueType::STRING &&
         type->AsValue()->ToString() == "gold";
}

void LevelValidation::HandleCollectible(const AttrPtr<Attr>& collectible, std::vector<Collectible>& list) {
  // Coins are left out without a warning because ValidateCollectibles makes new ones from the
  // board.
  if (!collectible || IsCoinCollectible(*collectible)) return;
  if (!collectible->IsDic() || !Inner(*collectible->AsDic())) {
    Engyn::Debug::LogWarning("Collectible skipped: not an object holding one object");
    return;
  }
  list.push_back(collectible->AsDic());
}

std::vector<LevelValidation::Collectible> LevelValidation::GetCollectiblesToMove(
    const AttrPtr<Attr>& collectibles) {
  std::vector<Collectible> toMove;
  if (Attr::IsNullOrEmpty(collectibles)) return toMove;
  if (collectibles->IsList()) {
    for (const auto& item : *collectibles->AsList()) HandleCollectible(AttrPtr<Attr>(item), toMove);
  } else {
    HandleCollectible(collectibles, toMove);
  }
  return toMove;
}

std::vector<LevelValidation::GridPosition> LevelValidation::ComputeAvailablePositionsForCollectible(
    const LevelEditor::LevelData& levelData) {
  std::vector<GridPosition> positions;
  if (!levelData.layout) return positions;
  const Board& board = levelData.layout->board;
  for (size_t r = 0; r < board.size(); ++r)
    for (size_t c = 0; c < board[r].size(); ++c)
      if (!board[r][c].empty()) positions.emplace_back(static_cast<int32_t>(r), static_cast<int32_t>(c));
  return positions;
}

std::optional<LevelValidation::GridPosition> LevelValidation::GetCollectiblePosition(
    const AttrDic& collectible) {
  AttrPtr<AttrDic> inner = Inner(collectible);
  AttrPtr<Attr> pos = inner ? inner->Get("pos") : nullptr;
  // The position is read as [row, column]; a missing, short or non-integer one gives none, and the
  // collectible is then placed at random.
  if (!pos || !pos->IsList() || pos->AsList()->Count() < 2) return std::nullopt;
  const auto row = LevelEditor::ReadInt32(pos->AsList()->Get(0));
  const auto column = LevelEditor::ReadInt32(pos->AsList()->Get(1));
  if (!row || !column) return std::nullopt;
  return GridPosition{*row, *column};
}

int32_t LevelValidation::FindPositionIndex(const GridPosition& position,
                                           const std::vector<GridPosition>& positions) {
  auto it = std::find(positions.begin(), positions.end(), position);
  return it == positions.end() ? -1 : static_cast<int32_t>(it - positions.begin());
}

void LevelValidation::ChangeCollectiblePosition(const AttrDic& collectible, const GridPosition& position) {
  AttrPtr<AttrDic> inner = Inner(collectible);
  if (!inner) return;
  inner->Set("pos", JsonAttrParser().ParseString("[" + std::to_string(position.first) + "," +
                                                 std::to_string(position.second) + "]"));
}

void LevelValidation::ValidateCollectibles(LevelEditor::LevelData& levelData) {
  if (!levelData.layout) return;
  const std::vector<GridPosition> coins = FindCoinsCells(levelData.layout->board);
  auto placed = MakeAttr<AttrList>();
  for (const auto& [row, column] : coins) {
    std::string text;
    // The vector takes the column as x and the row as y, the reverse of the pair's order.
    LevelEditor::GoldCollectible().AppendData(text, Engyn::Vector2Int(column, row));
    placed->Add(JsonAttrParser().ParseString(text));
  }
  const std::vector<Collectible> toMove = GetCollectiblesToMove(levelData.collectibles);
  std::vector<GridPosition> free;
  if (!toMove.empty()) {
    // Coin cells are withheld, so no other collectible lands on a coin.
    for (const auto& position : ComputeAvailablePositionsForCollectible(levelData))
      if (FindPositionIndex(position, coins) < 0) free.push_back(position);
  }
  for (const auto& collectible : toMove) {
    const auto own = GetCollectiblePosition(*collectible);
    if (free.empty()) {
      Engyn::Debug::LogWarning(
          Lanternfold::Utils::Format("Level {0}: collectible {1} at {2} dropped, no free letter cell",
                                     levelData.level_id, KindOf(*collectible), PositionText(own)));
      continue;
    }
    // A collectible keeps its own cell if that is still free, and otherwise draws one. They are
    // served in list order: of two on the same cell the first stays and the second moves, and an
    // earlier draw may take the cell of a later one.
    int32_t index = own ? FindPositionIndex(*own, free) : -1;
    if (index < 0) index = Engyn::Random::Range(0, static_cast<int32_t>(free.size()));
    const GridPosition chosen = free[size_t(index)];
    // Taking the cell out of the free list keeps two collectibles from sharing it.
    free.erase(free.begin() + index);
    ChangeCollectiblePosition(*collectible, chosen);
    placed->Add(collectible);
  }
  // With nothing placed the member becomes a null pointer, not an empty list.
  levelData.collectibles = placed->Count() == 0 ? nullptr : AttrPtr<Attr>(placed);
}

// The word goes along the shorter side, past one blank line that keeps it from touching the old
// board, so FindCoinsCells sees it as separate. A board of 5 rows and 7 columns with "cat" grows
// to 7 rows: row 5 stays blank and the word lies in row 6, with 4 columns of room for its offset.
// With more rows than columns it runs downwards in a new last column instead.
void LevelValidation::AddCoinWord(const std::string& wordToRemove, LevelEditor::LevelData& level) {
  if (!level.layout) return;
  Board& board = level.layout->board;
  const auto [rows, columns] = ComputeGridSize(board);
  const int32_t n = static_cast<int32_t>(wordToRemove.size());
  const bool down = rows > columns;
  const int32_t newRows = down ? std::max(rows, n) : rows + 2;
  const int32_t newColumns = down ? columns + 2 : std::max(columns, n);
  const int32_t room = (down ? newRows : newColumns) - n;
  const int32_t d = room == 0 ? 0 : Engyn::Random::Range(0, room);
  Board enlarged(static_cast<size_t>(newRows), std::vector<std::string>(static_cast<size_t>(newColumns)));
  // The old cells keep their row and column, so collectible positions already stored still point
  // at the same letters. The width is that of the first row; shorter rows are filled up with empty
  // cells.
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < std::min(columns, static_cast<int32_t>(board[size_t(r)].size())); ++c)
      enlarged[size_t(r)][size_t(c)] = board[size_t(r)][size_t(c)];
  for (int32_t i = 0; i < n; ++i) {
    const std::string letter(1, wordToRemove[size_t(i)]);
    if (down)
      enlarged[size_t(d + i)][size_t(columns + 1)] = letter;
    else
      enlarged[size_t(rows + 1)][size_t(d + i)] = letter;
  }
  board = std::move(enlarged);
}
