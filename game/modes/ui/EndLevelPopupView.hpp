#pragma once
#include <functional>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "game/board/BoardResult.hpp"

class BaseBoardController;
class BoardConfigData;
class EndLevelPopupController;

// Which end-of-level popup a mode opens over the board screen, and the mode's own animation
// inside it. The standard showing is the default; a mode overrides ShowPopup where it differs.
class EndLevelPopupView {
 public:
  // Runs a mode's own animation inside the end-level popup, then the continuation.
  using EndLevelAndAnimation =
      std::function<void(EndLevelPopupController& popup, std::function<void()> onDone)>;

  virtual ~EndLevelPopupView() = default;

  virtual void ShowPopup(BaseBoardController& baseBoardController,
                         const std::shared_ptr<BoardConfigData>& config, BoardResult result) {
    ShowPopupStandard(baseBoardController, config, result);
  }

  const EndLevelAndAnimation& EndLevelAndAnimationAction() const { return _endLevelAndAnimationAction; }
  void SetEndLevelAndAnimationAction(EndLevelAndAnimation action) {
    _endLevelAndAnimationAction = std::move(action);
  }
  // Calls the action with the hook when a mode set one.
  void DoWithEndLevelAndAnimationAction(const std::function<void(const EndLevelAndAnimation&)>& action) const;

  // Stores the board and its configuration, then opens the lose popup from the configuration's
  // template for every result but Success (the board configures it), or ShowEndLevelPopup.
  void ShowPopupStandard(BaseBoardController& board, const std::shared_ptr<BoardConfigData>& config,
                         BoardResult result);
  // Opens the end-level popup from the stored configuration's template on the stored board's
  // screen; the board configures it.
  void ShowEndLevelPopup();
  // When the player has just rescued an animal, opens the get-animal popup of the board's
  // configuration with the go-on action and the board (without that template, goes on at once);
  // otherwise nothing (the action is not called).
  void ShowGetAnimalPopup(std::function<void()> goOnNextLevel, BaseBoardController& baseBoardController);

 protected:
  // The board and its configuration of the last standard showing; the board screen closes its
  // popups before its board goes.
  Guarded<::BaseBoardController> _boardController;
  std::shared_ptr<BoardConfigData> _boardConfig;

 private:
  EndLevelAndAnimation _endLevelAndAnimationAction;
};
