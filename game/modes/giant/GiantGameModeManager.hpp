#pragma once
#include <functional>
#include <memory>

#include "game/board/OnBaseBoardInitializedManager.hpp"
#include "game/modes/GameModeManager.hpp"
#include "platform/engyn/core/Action.hpp"

class GiantMode;

// The rules of giant levels: a board larger than the screen, shown in a pinchable scroll view.
// The layout counts the level's least rows and columns to show; bonus words count, there is no
// dictionary and offensive words are not handled. The view is the board screen's half, made over
// the mode by the factory that makes the mode (a plain one plays it headless).
class GiantGameModeManager : public GameModeManager {
 public:
  using ViewFactory = std::function<std::unique_ptr<GameModeView>(GiantGameModeManager&)>;
  GiantGameModeManager(BoardModel& board, const ViewFactory& makeView);
  ~GiantGameModeManager() override;

  GameModeView& View() override;
  bool AcceptBonusWords() const override { return true; }
  bool CollectBonusWords() const override { return true; }
  // The level's MinRowsToShow (its rows without giant data).
  int32_t RowsToDisplayCount(const BoardModel& board) const override;
  // The level's MinColumnsToShow (its columns without giant data).
  int32_t ColumnsToDisplayCount(const BoardModel& board) const override;
  bool AllowsDictionary() const override { return false; }

  // The level's giant data; none when the level has none.
  const std::shared_ptr<GiantMode>& Mode() const { return _giantMode; }
  // Raised when the board reaches the giant stage of its level start.
  Engyn::Event<>& OnInitialized() { return _onInitialized; }

 private:
  class InitializedStage : public OnBaseBoardInitializedManager {
   public:
    explicit InitializedStage(GiantGameModeManager& mode)
        : OnBaseBoardInitializedManager(OnBaseBoardInitializedManagerOrder::GIANT), _mode(mode) {}
    void OnInitialized() override { _mode._onInitialized.Raise(); }

   private:
    GiantGameModeManager& _mode;
  };

  std::shared_ptr<GiantMode> _giantMode;
  InitializedStage _initializedStage{*this};
  Engyn::Event<> _onInitialized;
  std::unique_ptr<GameModeView> _view;
};
