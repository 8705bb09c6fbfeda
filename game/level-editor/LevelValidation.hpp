#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrPtr.hpp"
#include "game/level-editor/LevelLayoutData.hpp"

// The checks a level record goes through before its table is saved, and the coin-word helpers:
// board size, letters mended from the board, gold coins on every cell of a separate word and the
// other collectibles on free letter cells. Positions are (row, column).
class LevelValidation {
 public:
  using Board = std::vector<std::vector<std::string>>;
  using GridPosition = std::pair<int32_t, int32_t>;
  using Collectible = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;
  static constexpr int32_t kMaxRows = 11;
  static constexpr int32_t kMaxLetters = 8;

  // "Level {id} has more than 11 rows" for a board of more than 11 rows; none otherwise.
  static std::optional<std::string> ValidateBoardSize(const LevelEditor::LevelData& levelData);
  // The letters become the board's master word when they hold other letters; more than 8 letters are
  // logged as an error.
  static void ValidateMasterWord(LevelEditor::LevelData& levelData);
  // One gold coin per coin cell, then the other collectibles on free letter cells; a collectible that
  // finds none is dropped (logged). None when nothing is left.
  static void ValidateCollectibles(LevelEditor::LevelData& levelData);

  // The cells of words that neither cross nor touch the crossword, row-major.
  static std::vector<GridPosition> FindCoinsCells(const Board& board);
  static bool CellHasLetter(const Board& board, int32_t i, int32_t j);
  // Zeroes every counter joined to (i, j) through non-zero counters.
  static void ResetMainGridWords(std::vector<std::vector<int32_t>>& neighbourDirections, int32_t i,
                                 int32_t j);
  // (rows, length of the first row).
  static GridPosition ComputeGridSize(const Board& board);
  // The word in a new last column (more rows than columns) or row, after one empty spacer.
  static void AddCoinWord(const std::string& wordToRemove, LevelEditor::LevelData& level);

  static std::vector<Collectible> GetCollectiblesToMove(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& collectibles);
  // A "resource" whose "type" is "gold".
  static bool IsCoinCollectible(const Lanternfold::Attributes::Attr& collectible);
  static void HandleCollectible(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& collectible,
      std::vector<Collectible>& list);
  // Every letter cell, row-major.
  static std::vector<GridPosition> ComputeAvailablePositionsForCollectible(
      const LevelEditor::LevelData& levelData);
  // pos[0], pos[1] of the value under the first key; none when there is no such pair of integers.
  static std::optional<GridPosition> GetCollectiblePosition(
      const Lanternfold::Attributes::AttrDic& collectible);
  // The first equal position's index, or -1.
  static int32_t FindPositionIndex(const GridPosition& position, const std::vector<GridPosition>& positions);
  static void ChangeCollectiblePosition(const Lanternfold::Attributes::AttrDic& collectible,
                                        const GridPosition& position);
};
