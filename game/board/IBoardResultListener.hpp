#pragma once
#include "game/board/BoardResult.hpp"

class BoardModel;
class IWordValidationLevelData;

// Told when a board is won or failed, with the board's data and the level's word counts; every
// bound one is told.
class IBoardResultListener {
 public:
  virtual ~IBoardResultListener() = default;
  virtual void OnBoardResult(const BoardModel& board, BoardResult result,
                             const IWordValidationLevelData& wordsData) = 0;
};
