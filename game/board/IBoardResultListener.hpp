#pragma once
#include "game/board/BoardResult.hpp"

class BaseBoardController;
class IWordValidationLevelData;

// Told when a board is won or failed, with the level's word counts; every bound one is told.
class IBoardResultListener {
 public:
  virtual ~IBoardResultListener() = default;
  virtual void OnBoardResult(BaseBoardController& boardController, BoardResult result,
                             const IWordValidationLevelData& wordsData) = 0;
};
