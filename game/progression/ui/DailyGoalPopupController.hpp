#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/shell/ProgressState.hpp"
#include "platform/engyn/scene/Ref.hpp"

class DailyGoalProgressModel;

// The daily-goal popup. For now it keeps what it was opened with; its goal card and rewards come
// with the daily goals' own screens.
class DailyGoalPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(DailyGoalPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  void Init(std::shared_ptr<DailyGoalProgressModel> dailyGoalProgressModel,
            std::function<void()> onCloseAction, ProgressState progressState, bool isAutoOpen);
  // A copy of the template's popup pushed on the stack and initialised; none without a template.
  static Engyn::Ref<DailyGoalPopupController> Push(Lanternfold::GUIControl::UIStackController& stack,
                                                   const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
                                                   std::shared_ptr<DailyGoalProgressModel> progress,
                                                   std::function<void()> onCloseAction, ProgressState state,
                                                   bool isAutoOpen);

  ProgressState State() const { return _progressState; }
  bool IsAutoOpen() const { return _isAutoOpen; }
  const std::shared_ptr<DailyGoalProgressModel>& Progress() const { return _progress; }

 private:
  std::shared_ptr<DailyGoalProgressModel> _progress;
  std::function<void()> _onCloseAction;
  ProgressState _progressState = ProgressState::NONE;
  bool _isAutoOpen = false;
};
