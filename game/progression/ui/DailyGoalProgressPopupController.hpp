#pragma once
#include <functional>
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

class DailyGoalProgressModel;

// The daily goal's progress bar after progress. For now it keeps what it was opened with; the bar
// and its closing by itself come with the daily goals' own screens.
class DailyGoalProgressPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(DailyGoalProgressPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  void Init(std::function<void()> onCloseAction,
            std::shared_ptr<DailyGoalProgressModel> dailyGoalProgressModel, bool showDim);
  // A copy of the template's popup pushed on the stack and initialised; none without a template.
  static Engyn::Ref<DailyGoalProgressPopupController> Push(
      Lanternfold::GUIControl::UIStackController& stack, const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
      std::function<void()> onCloseAction, std::shared_ptr<DailyGoalProgressModel> progress, bool showDim);

  int32_t Inits() const { return _inits; }
  bool ShowDim() const { return _showDim; }
  const std::shared_ptr<DailyGoalProgressModel>& Progress() const { return _progress; }

 private:
  std::function<void()> _onCloseAction;
  std::shared_ptr<DailyGoalProgressModel> _progress;
  bool _showDim = false;
  int32_t _inits = 0;
};
