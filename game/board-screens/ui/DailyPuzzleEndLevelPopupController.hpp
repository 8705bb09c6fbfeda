#pragma once
#include <cstdint>
#include <memory>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class DailyPuzzleModel;
class EventModeScreenHandlers;
class TopBarView;

// The popup of a completed daily puzzle, in its least form: it keeps what the board hands it,
// hides the top bar while it shows and its next button leaves the board for the screen below.
// The stars, the daily reward and its flight come with the daily puzzle's own screens.
// Registered, but no template or code uses it yet: it waits for the daily puzzle's own board,
// which will push it.
class DailyPuzzleEndLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(DailyPuzzleEndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_nextButton", _nextButton);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnNextLevel", &DailyPuzzleEndLevelPopupController::OnNextLevel);
  }

  void Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle, int32_t stars, Engyn::Ref<::TopBarView> topBar,
            BaseBoardController* baseBoard, EventModeScreenHandlers* eventModeHandlers);
  // Only while the popup is shown: the top bar back, out of the board.
  void OnNextLevel();
  // The popup closes only through its next button.
  void Close() override {}

  const std::shared_ptr<DailyPuzzleModel>& DailyPuzzle() const { return _dailyPuzzleModel; }
  int32_t Stars() const { return _dailyPuzzleStars; }
  BaseBoardController* BaseBoard() const { return _baseBoard; }
  EventModeScreenHandlers* Handlers() const { return _eventModeHandlers; }

 private:
  Engyn::Ref<Engyn::Button> _nextButton;
  std::shared_ptr<DailyPuzzleModel> _dailyPuzzleModel;
  int32_t _dailyPuzzleStars = 0;
  Engyn::Ref<::TopBarView> _topBar;
  BaseBoardController* _baseBoard = nullptr;
  EventModeScreenHandlers* _eventModeHandlers = nullptr;
};
