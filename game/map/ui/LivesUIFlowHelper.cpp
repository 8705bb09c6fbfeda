/*
 * Decides whether a play action may run now or must wait for the lives popup. If the player cannot
 * play, the popup is pushed with a close action that asks the lives manager again and picks one of
 * the two actions. Both paths end in SafeInvoke, whose routine holds the action back until no
 * lives popup is on top.
 */
#include "game/map/ui/LivesUIFlowHelper.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ui/LivesPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

using Lanternfold::GUIControl::UIStackController;

void LivesUIFlowHelper::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<LivesUIFlowHelper>& d) {
  using namespace Lanternfold::Dependency;
  d.WeakField(&LivesUIFlowHelper::_stackController, OptionalDependency());
  d.Field(&LivesUIFlowHelper::_livesManager, OptionalDependency());
}

// Injects on first use and only once; both public entry points call it, so neither depends on the
// other having run.
void LivesUIFlowHelper::InitializeIfNeeded() {
  if (_initialized) return;
  Lanternfold::Dependency::Services::Inject(*this);
  _initialized = true;
}

void LivesUIFlowHelper::HandleFlowWithLivesPopup(std::function<void()> hasLivesAction,
                                                 std::function<void()> noLivesAction) {
  InitializeIfNeeded();
  // A missing lives manager means that lives do not limit play, and the same rule is applied again
  // when the popup closes.
  if (!_livesManager || _livesManager->CanPlay()) {
    SafeInvoke(std::move(hasLivesAction));
    return;
  }
  Engyn::Ref<UIStackController> stack = _stackController.Lock();
  if (!_livesPopupTemplate || !stack) {
    // Neither action would ever run, and the caller would wait for ever.
    Lanternfold::Base::Log::e(PopupNotShownText, this);
    SafeInvoke(std::move(noLivesAction));
    return;
  }
  Engyn::Ref<LivesUIFlowHelper> self(this);
  auto onClose = [self, hasLivesAction = std::move(hasLivesAction),
                  noLivesAction = std::move(noLivesAction)] {
    if (!self) return;
    // Asked anew at closing time, because lives may have been bought or refilled while the popup
    // was open.
    const bool canPlay = !self->_livesManager || self->_livesManager->CanPlay();
    // The chosen action is copied into the routine, so it outlives the popup that held this
    // closure.
    self->SafeInvoke(canPlay ? hasLivesAction : noLivesAction);
  };
  UIStackControllerExtension::InstantiateAndPushView<LivesPopupController>(
      *stack, _livesPopupTemplate, [&](LivesPopupController& popup) { popup.Init(onClose); }, false);
}

void LivesUIFlowHelper::SafeInvoke(std::function<void()> action) {
  InitializeIfNeeded();
  StartCoroutine(SafeInvokeRoutine(std::move(action)));
}

bool LivesUIFlowHelper::LivesPopupOnTop() const {
  // If the stack is gone this is false, so a waiting routine goes on instead of waiting for ever.
  return _stackController && _stackController->IsTop<LivesPopupController>();
}

Engyn::Routine LivesUIFlowHelper::SafeInvokeRoutine(std::function<void()> action) {
  // Yields once before the first check, so the action never runs inside the caller's own call,
  // even with no popup open.
  co_yield nullptr;
  while (LivesPopupOnTop()) co_yield nullptr;
  if (action) action();
}
