/*
 * Pushes copies of the daily goal's popup templates on the view stack with their data already in
 * place. Each static Push gives PushCopy a lambda that calls the popup's Init, and PushCopy runs
 * it between making the copy and pushing it. Init here just fills members, so showing and closing
 * are left to other methods.
 */
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

template <class T>
Engyn::Ref<T> PushCopy(Lanternfold::GUIControl::UIStackController& stack,
                       const Engyn::Ref<Engyn::SceneObject>& tpl, const std::function<void(T&)>& init) {
  if (!tpl) return {};
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(tpl);
  Engyn::Ref<T> popup = copy ? copy->GetComponent<T>() : Engyn::Ref<T>();
  // Without a T on the copy nothing reaches the stack and the caller gets an empty Ref.
  if (!popup) return {};
  // Goes before Push, so whatever the stack does with the new view already finds its fields set.
  init(*popup);
  stack.Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(popup));
  return popup;
}

}  // namespace

void DailyGoalPopupController::Init(std::shared_ptr<DailyGoalProgressModel> dailyGoalProgressModel,
                                    std::function<void()> onCloseAction, ProgressState progressState,
                                    bool isAutoOpen) {
  _progress = std::move(dailyGoalProgressModel);
  _onCloseAction = std::move(onCloseAction);
  _progressState = progressState;
  _isAutoOpen = isAutoOpen;
}

Engyn::Ref<DailyGoalPopupController> DailyGoalPopupController::Push(
    Lanternfold::GUIControl::UIStackController& stack, const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
    std::shared_ptr<DailyGoalProgressModel> progress, std::function<void()> onCloseAction,
    ProgressState state, bool isAutoOpen) {
  // The lambda may capture by reference because PushCopy calls it before returning and keeps no
  // copy of it.
  return PushCopy<DailyGoalPopupController>(stack, popupTemplate, [&](DailyGoalPopupController& p) {
    p.Init(progress, onCloseAction, state, isAutoOpen);
  });
}

void DailyGoalProgressPopupController::Init(std::function<void()> onCloseAction,
                                            std::shared_ptr<DailyGoalProgressModel> dailyGoalProgressModel,
                                            bool showDim) {
  _onCloseAction = std::move(onCloseAction);
  _progress = std::move(dailyGoalProgressModel);
  _showDim = showDim;
  // Counts each call, so a repeated Init on one popup can be told from the first.
  ++_inits;
}

Engyn::Ref<DailyGoalProgressPopupController> DailyGoalProgressPopupController::Push(
    Lanternfold::GUIControl::UIStackController& stack, const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
    std::function<void()> onCloseAction, std::shared_ptr<DailyGoalProgressModel> progress, bool showDim) {
  return PushCopy<DailyGoalProgressPopupController>(
      stack, popupTemplate,
      [&](DailyGoalProgressPopupController& p) { p.Init(onCloseAction, progress, showDim); });
}
