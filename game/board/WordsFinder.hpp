#pragma once
#include <string>
#include <vector>

#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BoardModel;
class TileState;
class WordCondition;

// The words through a tile, read from the grid itself: a word is the longest run of tiles through
// the tile, across or down, of more than one tile.
class WordsFinder {
 public:
  using TileWord = std::vector<Engyn::Ref<TileState>>;

  explicit WordsFinder(BoardModel& baseBoardController) : _baseBoardController(baseBoardController) {}

  // The runs through the cell, across first, then down (0, 1 or 2 runs).
  std::vector<TileWord> GetTiledWords(Engyn::Vector2Int pos) const;
  // The first cell of the run through `pos` in `direction`; `pos` itself without a tile there.
  Engyn::Vector2Int GetStartingPositionForWord(Engyn::Vector2Int pos, Engyn::Vector2Int direction) const;
  // The runs that meet every condition, as texts.
  std::vector<std::string> GetWordsForTile(Engyn::Vector2Int pos,
                                           const std::vector<const WordCondition*>& wordConditions) const;
  std::vector<std::string> GetWordsForTile(const TileState& tile,
                                           const std::vector<const WordCondition*>& wordConditions) const;
  std::vector<std::string> GetWordsForTile(const TileState& tile) const;
  // The runs through the tile with no hidden letter.
  std::vector<std::string> GetCompletedWordsForTile(const TileState& tile) const;

 private:
  // The tile at a cell; none outside the grid, its rows' lengths included.
  Engyn::Ref<TileState> TileAt(Engyn::Vector2Int pos) const;

  BoardModel& _baseBoardController;
};
