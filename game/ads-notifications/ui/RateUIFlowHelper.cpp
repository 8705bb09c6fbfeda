/*
 * Runs the rate question from opening the popup to reporting the choice. ShowRatingFlow builds the
 * button actions on first use, stores the caller's callback, tracks the start and pushes the
 * popup; a press then waits for the popup to leave the stack before its action runs. The store,
 * support and cancel actions meet in Finish, which tracks the end and hands the choice to the
 * callback. The actions hold a bare pointer to the helper, so each checks a life guard before
 * touching it.
 */
#include "game/ads-notifications/ui/RateUIFlowHelper.hpp"

#include <utility>

#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/ui/RatePopupGenericController.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

using Lanternfold::GUIControl::UIStackController;

Engyn::Ref<ConfirmationImagePopupController> RateUIFlowHelper::PopupPrefab() {
  static Engyn::Ref<ConfirmationImagePopupController> prefab;
  // An empty result isn't final: the next call tries the load again.
  if (!prefab) prefab = ConfirmationImagePopupController::LoadTemplate();
  return prefab;
}

void RateUIFlowHelper::Prepare() {
  // The actions read the services and the callback from the members when they run, so one set
  // serves later flows too.
  if (_initialized) return;
  _initialized = true;
  const LifeGuard guard = _life.Guard();
  _onCancel = [this, guard] {
    if (guard) Finish(RateAction::Postponed_Cancel);
  };
  _onGoRateStore = [this, guard] {
    if (!guard) return;
    if (_nativeUtils) _nativeUtils->OpenReview();
    Finish(RateAction::Accepted);
  };
  _onGoSupport = [this, guard] {
    if (!guard) return;
    if (_helpshift) _helpshift->ShowConversation();
    Finish(RateAction::Postponed_Support);
  };
  _onEnjoyGame = [this, guard] {
    if (!guard) return;
    if (_rateTracker) _rateTracker->TrackRateStep(RateStep::EnjoyGame);
    (void)InstantiatePopup<RatePopupRatingController>(_onGoRateStore, _onCancel);
  };
  _onDislikeGame = [this, guard] {
    if (!guard) return;
    if (_rateTracker) _rateTracker->TrackRateStep(RateStep::DislikeGame);
    (void)InstantiatePopup<RatePopupSupportController>(_onGoSupport, _onCancel);
  };
}

void RateUIFlowHelper::Finish(RateAction action) {
  if (_rateTracker) _rateTracker->TrackRateEnd(action);
  // Emptied before the call: a second Finish has no callback left to run, and a callback that
  // starts a new flow doesn't have its fresh one wiped on return.
  if (_onFlowDecisionCallback) std::exchange(_onFlowDecisionCallback, nullptr)(action);
}

Engyn::Ref<RateUIFlowHelper::UIViewController> RateUIFlowHelper::ShowRatingFlow(FlowCallback callback) {
  Prepare();
  // Stored before the popup exists, since the buttons reach it through Finish. It replaces a
  // callback still waiting from an earlier flow.
  _onFlowDecisionCallback = std::move(callback);
  if (_rateTracker) _rateTracker->TrackRateStart();
  return InstantiatePopup<RatePopupStandardController>(_onGoRateStore, _onCancel);
}

template <class T>
Engyn::Ref<RateUIFlowHelper::UIViewController> RateUIFlowHelper::InstantiatePopup(
    std::function<void()> onConfirm, std::function<void()> onSecondConfirm) {
  Engyn::Ref<ConfirmationImagePopupController> prefab = PopupPrefab();
  // The screen stack is looked up at each use, never kept.
  Engyn::Ref<UIStackController> stack = Lanternfold::Dependency::Services::Find<UIStackController>();
  if (!stack) stack = UIStackControllerExtension::MainScreenStack();
  // The empty reference is the caller's sign that no popup opened; the flow callback isn't run in
  // that case.
  if (!prefab || !stack) return {};
  // Weak: the popup keeps these actions, and a handle of itself in them would keep it forever.
  auto view = std::make_shared<Engyn::WeakRef<UIViewController>>();
  const Engyn::WeakRef<UIStackController> weakStack{stack};
  const LifeGuard guard = _life.Guard();
  // The three handlers share the one slot in view. It is still empty when they are made and is
  // filled after the push, so they read it at the press.
  auto afterLeaving = [this, guard, view, weakStack](std::function<void()> action) {
    return [this, guard, view, weakStack, action = std::move(action)] {
      if (!guard) return;
      Engyn::Ref<UIStackController> on = weakStack.Lock();
      // With no stack left to watch or no runner to wait on, the action runs within the press
      // itself.
      if (!on || !_coroutineRunner) {
        if (action) action();
        return;
      }
      _coroutineRunner->StartCoroutine(
          UIStackControllerExtension::InvokeWhenViewLeavesStackCoroutine(*on, view->Lock(), action));
    };
  };
  // The cancel action is the one held when the wait ends.
  auto onCancel = [this, guard] {
    if (guard && _onCancel) _onCancel();
  };
  auto confirm = afterLeaving(std::move(onConfirm));
  auto second = afterLeaving(std::move(onSecondConfirm));
  auto cancel = afterLeaving(std::move(onCancel));
  Engyn::Ref<ConfirmationImagePopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView<ConfirmationImagePopupController>(
          *stack, prefab, [confirm, second, cancel](ConfirmationImagePopupController& clone) {
            // T goes on the popup's own object, which is where Init looks for the popup.
            clone.GetSceneObject().AddComponent<T>()->Init(confirm, second, cancel);
          });
  if (!popup) return {};
  *view = Engyn::WeakRef<UIViewController>(Engyn::Ref<UIViewController>(popup));
  return Engyn::Ref<UIViewController>(popup);
}
