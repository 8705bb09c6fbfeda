#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/base/Error.hpp"
#include "game/board/BoardResult.hpp"
#include "game/board/QuitReason.hpp"
#include "platform/engyn/core/Action.hpp"

class BoardModel;
class ExtraScoreCollectibleModel;
class WordData;

// What a duel's managers and its bot need of the board they play on: its data, the word entry,
// the level's end and the board's moments. The board screen gives one over its controller; a
// headless duel gives one over the model alone. A board that is gone answers no model and
// ignores the calls.
class IDuelBoard {
 public:
  // (column, row) of a tile on the board.
  using Position = std::pair<int32_t, int32_t>;
  using ExtraScoreItems = std::map<Position, std::shared_ptr<ExtraScoreCollectibleModel>>;

  virtual ~IDuelBoard() = default;
  virtual BoardModel* Model() = 0;
  // Enters the word as if traced; a new word of the level raises OnWordFound inside the call.
  virtual void Validate(const std::string& word, bool userWritten) = 0;
  virtual void LevelWin() = 0;
  virtual void TrackLevelEnd(BoardResult result, QuitReason reason) = 0;
  // The board's extra-score items by position, in tile order.
  virtual ExtraScoreItems ExtraScoreCollectibles() = 0;
  // The item on the tile is collected by a side (it leaves the board).
  virtual void CollectExtraScore(Position position) { (void)position; }
  // The board's plain combo counter off, the duel's on.
  virtual void UseDuelCombos() {}

  virtual Engyn::Event<const WordData&>& OnWordFound() = 0;
  virtual Engyn::Event<>& OnIntroAnimationsEnded() = 0;
  // Once a frame while the board screen runs, with the frame's scaled time in seconds.
  virtual Engyn::Event<float>& OnSceneUpdate() = 0;
};

// What a duel shows above the board: the two confirmations and the connection error. Each
// action runs once the player answers (closing counts as its `onClose`).
class IDuelPopups {
 public:
  virtual ~IDuelPopups() = default;
  virtual void Confirm(const std::string& titleKey, const std::string& descriptionKey,
                       const std::string& buttonKey, std::function<void()> onConfirm,
                       std::function<void()> onClose) = 0;
  virtual void ShowError(const Lanternfold::Base::Error& error, std::function<void()> onClose) = 0;
};
