#pragma once
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class DailyGoalManager;
class DailyGoalProgressModel;
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The small popup after a counted step of the daily goal: the bar fills from the step before to
// now, the completion group plays when the goal is reached, and it closes by itself. A second
// step while it is open starts it again; the back key never closes it.
class DailyGoalProgressPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(DailyGoalProgressPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* DAILY_GOAL_TITLE_TEXT = "daily_goal_title_text";
  // Without the manager's table, the close delays of a step and of the completing step.
  static constexpr float kDefaultToastFadeTime = 3.5f;
  static constexpr float kDefaultToastFadeTimeWhenComplete = 2.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_canvas", _canvas);
    v("_textTitle", _textTitle);
    v("_textProgress", _textProgress);
    v("_rectProgress", _rectProgress);
    v("timelimePlayable", timelimePlayable);
    v("_goDim", _goDim);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<DailyGoalProgressPopupController>& d);

  void Init(std::function<void()> onCloseAction,
            std::shared_ptr<DailyGoalProgressModel> dailyGoalProgressModel, bool showDim);
  // A copy of the template's popup pushed on the stack and initialised; none without a template.
  static Engyn::Ref<DailyGoalProgressPopupController> Push(
      Lanternfold::GUIControl::UIStackController& stack, const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
      std::function<void()> onCloseAction, std::shared_ptr<DailyGoalProgressModel> progress, bool showDim);

  // Runs the close action when there is one, then closes.
  void Close() override;
  bool OnBeforeClose() override { return false; }
  void PlayAnimation();

  int32_t Inits() const { return _inits; }
  bool IsCompleted() const { return isCompleted; }
  bool ShowDim() const { return _showDim; }
  float TimeCounting() const { return _timeCounting; }
  const std::shared_ptr<DailyGoalProgressModel>& Progress() const { return _dailyGoalProgressModel; }

 protected:
  void OnAppeared() override;
  void Update() override;
  // The routines hold the popup: a popup destroyed while open (scene teardown) drops them here.
  void OnDestroy() override;

 private:
  static Engyn::Routine AnimateProgressBar(Engyn::Ref<DailyGoalProgressPopupController> self);
  static Engyn::Routine PlayAnim(Engyn::Ref<DailyGoalProgressPopupController> self);
  void SetProgressText(int32_t progress);
  void StopRoutines();

  Engyn::Ref<Engyn::Canvas> _canvas;
  Engyn::Ref<Engyn::TextLabel> _textTitle;
  Engyn::Ref<Engyn::TextLabel> _textProgress;
  Engyn::Ref<Engyn::RectTransform> _rectProgress;
  Engyn::Ref<Engyn::Director> timelimePlayable;
  Engyn::Ref<Engyn::SceneObject> _goDim;
  std::function<void()> _onCloseAction;
  // The close timer runs in Update: a routine that closed the popup would end itself.
  bool _autoClosing = false;
  Engyn::Routine _barRoutine;
  Engyn::Routine _timelineRoutine;
  bool isCompleted = false;
  std::shared_ptr<DailyGoalProgressModel> _dailyGoalProgressModel;
  std::shared_ptr<DailyGoalManager> _dailyGoalManager;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _iLocalization;
  float _timeCounting = 0.f;
  int32_t _inits = 0;
  bool _showDim = false;
  bool _closed = false;
};
