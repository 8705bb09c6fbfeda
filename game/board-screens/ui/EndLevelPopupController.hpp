#pragma once
#include <memory>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Button;
}
namespace Lanternfold::Locale {
class LocalizedTextMesh;
}
class BaseBoardController;
class EventModeHandlers;
class LevelModel;
class TopBarView;

// The popup of a won level: its title, then the next-level button. Closing it goes on to the
// next level in the same board screen, or out of the board when the mode has no next level.
// The score count, the chapter reward and the piggy bank come with the popup's own screen.
class EndLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(EndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_levelTitle", _levelTitle);
    v("_nextButton", _nextButton);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnNextLevel", &EndLevelPopupController::OnNextLevel);
  }

  // Called once, right after the popup is pushed.
  void Init(std::shared_ptr<LevelModel> level, Engyn::Ref<::TopBarView> topBar,
            BaseBoardController* baseBoard, EventModeHandlers* eventModeHandlers);

  // The next-level button.
  void OnNextLevel();
  // After the popup has left: the next level, or out of the board.
  void GoOnNextLevel();

  void OnAppeared() override;
  void OnDisappeared() override;
  // The back key: the next-level button while it shows.
  void Close() override;

  const Engyn::Ref<::TopBarView>& TopBar() const { return _topBar; }
  // The board that was won; the board screen closes its popups before its board goes.
  BaseBoardController* BaseBoard() const { return _baseBoard; }
  const std::shared_ptr<LevelModel>& Level() const { return _levelModel; }
  EventModeHandlers* Handlers() const { return _eventModeHandlers; }
  bool Initialized() const { return _initialized; }
  const Engyn::Ref<Engyn::Button>& NextButton() const { return _nextButton; }
  bool AlreadyComplete = false;

 private:
  void TopBarActive(bool active);

  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _levelTitle;
  Engyn::Ref<Engyn::Button> _nextButton;
  std::shared_ptr<LevelModel> _levelModel;
  Engyn::Ref<::TopBarView> _topBar;
  BaseBoardController* _baseBoard = nullptr;
  EventModeHandlers* _eventModeHandlers = nullptr;
  bool _initialized = false;
  bool _appeared = false;
  bool _tapToContinue = false;
};
