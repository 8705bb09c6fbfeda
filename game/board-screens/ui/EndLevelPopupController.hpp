#pragma once
#include <memory>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class EventModeHandlers;
class LevelModel;
class TopBarView;

// The popup of a won level. For now it keeps what the board hands it; the score count, the
// chapter reward and the next-level button come with the popup's own screen.
class EndLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(EndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // Called once, right after the popup is pushed.
  void Init(std::shared_ptr<LevelModel> level, Engyn::Ref<::TopBarView> topBar,
            BaseBoardController* baseBoard, EventModeHandlers* eventModeHandlers);

  const Engyn::Ref<::TopBarView>& TopBar() const { return _topBar; }
  // The board that was won; the board screen closes its popups before its board goes.
  BaseBoardController* BaseBoard() const { return _baseBoard; }
  const std::shared_ptr<LevelModel>& Level() const { return _levelModel; }
  EventModeHandlers* Handlers() const { return _eventModeHandlers; }
  bool Initialized() const { return _initialized; }
  bool AlreadyComplete = false;

 private:
  std::shared_ptr<LevelModel> _levelModel;
  Engyn::Ref<::TopBarView> _topBar;
  BaseBoardController* _baseBoard = nullptr;
  EventModeHandlers* _eventModeHandlers = nullptr;
  bool _initialized = false;
};
