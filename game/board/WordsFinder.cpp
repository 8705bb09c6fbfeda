/*
 * Reads the words through a cell straight from the grid. GetTiledWords walks back to the start of
 * the run in each direction and then collects tiles forward, and GetWordsForTile filters those
 * runs by conditions and turns them into text. The other overloads only choose the cell and the
 * conditions. Positions use x as the row and y as the column.
 */
#include "game/board/WordsFinder.hpp"

#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/board/WordCondition.hpp"
#include "game/board/WordConditionMissingLetters.hpp"
#include "game/model/LevelModel.hpp"

Engyn::Ref<TileState> WordsFinder::TileAt(Engyn::Vector2Int pos) const {
  const auto& board = _baseBoardController.Board();
  if (pos.x < 0 || pos.y < 0 || static_cast<size_t>(pos.x) >= board.size()) return {};
  // Rows may differ in length, so the column is checked against its own row.
  const auto& row = board[static_cast<size_t>(pos.x)];
  if (static_cast<size_t>(pos.y) >= row.size()) return {};
  return row[static_cast<size_t>(pos.y)];
}

Engyn::Vector2Int WordsFinder::GetStartingPositionForWord(Engyn::Vector2Int pos,
                                                          Engyn::Vector2Int direction) const {
  Engyn::Vector2Int p = pos;
  Engyn::Vector2Int q = pos;
  // q stays one step behind p, so it ends on the last tile before the gap. With tiles in columns 1
  // to 3 of row 0, position (0, 2) and direction (0, 1), p stops at (0, 0) and q is (0, 1). The
  // direction must not be (0, 0), or the walk would not end.
  while (TileAt(p)) {
    q = p;
    p = Engyn::Vector2Int(p.x - direction.x, p.y - direction.y);
  }
  return q;
}

std::vector<WordsFinder::TileWord> WordsFinder::GetTiledWords(Engyn::Vector2Int pos) const {
  std::vector<TileWord> words;
  const auto& level = _baseBoardController.Level();
  const int32_t rows = level ? level->Rows() : 0;
  const int32_t columns = level ? level->Columns() : 0;
  for (Engyn::Vector2Int direction : {BoardModel::KHorizontalDirection, BoardModel::KVerticalDirection}) {
    TileWord run;
    Engyn::Vector2Int p = GetStartingPositionForWord(pos, direction);
    while (p.x < rows && p.y < columns) {
      Engyn::Ref<TileState> tile = TileAt(p);
      if (!tile) break;
      run.push_back(std::move(tile));
      p = Engyn::Vector2Int(p.x + direction.x, p.y + direction.y);
    }
    // A single tile is no word, so a tile with no neighbour in a direction adds nothing for it.
    if (run.size() > 1) words.push_back(std::move(run));
  }
  return words;
}

std::vector<std::string> WordsFinder::GetWordsForTile(
    Engyn::Vector2Int pos, const std::vector<const WordCondition*>& wordConditions) const {
  std::vector<std::string> texts;
  for (const TileWord& run : GetTiledWords(pos)) {
    bool fills = true;
    // Null conditions are skipped, and an empty list lets every run through.
    for (const WordCondition* condition : wordConditions)
      if (condition && !condition->DoesFillcondition(run)) {
        fills = false;
        break;
      }
    if (!fills) continue;
    std::string text;
    for (const auto& tile : run) text += tile->Letter();
    texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> WordsFinder::GetWordsForTile(
    const TileState& tile, const std::vector<const WordCondition*>& wordConditions) const {
  return GetWordsForTile(tile.BoardPosition(), wordConditions);
}

std::vector<std::string> WordsFinder::GetWordsForTile(const TileState& tile) const {
  return GetWordsForTile(tile.BoardPosition(), {});
}

std::vector<std::string> WordsFinder::GetCompletedWordsForTile(const TileState& tile) const {
  const WordConditionMissingLetters noneMissing(0);
  return GetWordsForTile(tile.BoardPosition(), {&noneMissing});
}
