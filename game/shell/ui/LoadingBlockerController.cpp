#include "game/shell/ui/LoadingBlockerController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Yield.hpp"

Engyn::Ref<LoadingBlockerController> LoadingBlockerController::StartLoading(float timeOut) {
  Engyn::Ref<LoadingBlockerController> overlay =
      Engyn::Resources::Load<LoadingBlockerController>(TemplateName);
  // A static helper: the stack, looked up at each use.
  auto stack = Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  return UIStackControllerExtension::InstantiateAndPushView<LoadingBlockerController>(
      *stack, overlay, [timeOut](LoadingBlockerController& blocker) { blocker.Init(timeOut); }, false);
}

void LoadingBlockerController::Init(float timeOut) {
  _finished = false;
  _timeOut = timeOut;
}

void LoadingBlockerController::OnAppearing() {
  UIViewController::OnAppearing();
  if (_finished) return;  // closed once it has appeared
  if (_timeOutRoutine) StopCoroutine(_timeOutRoutine);
  _timeOutRoutine = StartCoroutine(TimeOutRoutine(_timeOut));
}

// A Finish that came before closes the overlay once it has appeared and its stack has ended
// the push: a close during the push would leave it hidden on the stack.
void LoadingBlockerController::OnAppeared() {
  UIViewController::OnAppeared();
  if (_finished) StartCoroutine(CloseAfterPush());
}

Engyn::Routine LoadingBlockerController::CloseAfterPush() {
  using Stack = Lanternfold::GUIControl::UIStackController;
  for (Engyn::Ref<Stack> stack = UIStackControllerExtension::StackOf(*this);
       stack && stack->CurrentAction() != Stack::ActionType::None;
       stack = UIStackControllerExtension::StackOf(*this))
    co_yield nullptr;
  Close();
}

Engyn::Routine LoadingBlockerController::TimeOutRoutine(float seconds) {
  co_yield Engyn::WaitForSeconds{seconds};
  ScheduleTimeOut();
}

void LoadingBlockerController::ScheduleTimeOut() {
  Finish();
}

void LoadingBlockerController::Finish() {
  if (_finished) return;
  _finished = true;
  if (_timeOutRoutine) {
    StopCoroutine(_timeOutRoutine);
    _timeOutRoutine = {};
  }
  if (State() == ViewState::Shown) Close();
}
