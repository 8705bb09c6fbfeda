#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/core/Action.hpp"

class IBoardGeneratorTileValidator;
class IWordChecker;
class LevelModel;
class WordData;

// What the growing layout's rules ask of the board they play on: its generator, its word reveals
// and checks, its tiles and its save. The board screen's view of the mode implements it; played
// headless the rules have none and keep only their steps.
class IGrowingLayoutBoard {
 public:
  virtual ~IGrowingLayoutBoard() = default;

  virtual void RegisterTileValidator(IBoardGeneratorTileValidator* validator) = 0;
  // Nothing once the board is gone (the mode may be stopped after it).
  virtual void UnRegisterTileValidator(IBoardGeneratorTileValidator* validator) = 0;
  // The board generated again through the validators: from scratch, or keeping the tiles there.
  virtual void GenerateBoard(bool keepTiles) = 0;
  virtual Engyn::Subscription OnWordRevealAnimationFinished(std::function<void(const WordData&)> handler) = 0;
  virtual void RegisterWordChecker(std::shared_ptr<IWordChecker> checker) = 0;
  // The board's level now, and the words found on it.
  virtual std::shared_ptr<LevelModel> Level() const = 0;
  virtual std::vector<std::string> WordsFound() const = 0;
  // The cell has a tile already.
  virtual bool HasTile(int32_t row, int32_t column) const = 0;
  // The level's first board stands: the view starts, and a saved level is read again over its
  // tiles (its words replacing the ones read before the tiles existed).
  virtual void OnFirstBoardGenerated() = 0;
};
