/*
 * Keeps an ordered list of view controller entries, the last being the top, and changes it by
 * animated actions or within a single call. An animated action builds a routine and hands it to
 * StartActionCoroutine, which stops the running action, records the new one in _action and wraps
 * the routine so that its end makes the stack idle again. The routines end in DoTransition, which
 * shows and hides controllers and waits until they settle. A controller marked DestroyOnHide stays
 * listed while it hides; OnChildViewStateChanged takes its entry off when it reports Destroying
 * and runs the visibility pass when it reports Destroyed. The immediate variants skip the routine
 * and leave _action as it is.
 */
#include "framework/gui/UIStackController.hpp"

#include <exception>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/scene/IEnumerator.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::GUIControl {

using ViewState = UIViewController::ViewState;
using ActionType = UIStackController::ActionType;

namespace {

constexpr const char* kTag = "UIStackController";
// Together with the stack's address this identifies the handler that AddChild puts on a
// controller, so two stacks holding the same controller keep separate handlers.
constexpr const char* kChildStateKey = "UIStackController.ChildState";

// An invalid node counts as settled, so a wait on a controller that disappears meanwhile ends
// instead of running on.
bool IsUnstable(const std::shared_ptr<StackNode>& node) {
  if (!StackNode::IsValid(node)) return false;
  const ViewState s = node->Controller->State();
  return s == ViewState::Appearing || s == ViewState::Disappearing || s == ViewState::Destroying;
}

}  // namespace

// Steps an action's routine, passing on what it yields; when the routine ends (also by an
// exception, which is logged) the stack goes idle, unless a newer action has taken its place.
class UIStackController::ActionRoutine final : public Engyn::IEnumerator {
 public:
  // The stack is held weakly: when it is gone, End has nothing to report to and skips the call.
  ActionRoutine(Engyn::WeakRef<UIStackController> stack, Engyn::Routine inner)
      : _stack(std::move(stack)), _inner(std::move(inner)) {}

  bool MoveNext() override {
    // Once ended, the inner routine is not stepped again, and EndAction is not called a second
    // time.
    if (_ended) return false;
    bool more = false;
    try {
      more = _inner.MoveNext();
    } catch (const std::exception& e) {
      // The stack goes idle before the error is logged. Changes the routine made before it threw
      // are not undone.
      End();
      Base::Log::x(e);
      return false;
    }
    if (!more) End();
    return more;
  }
  const Engyn::YieldValue& Current() const override { return _inner.Current(); }
  bool Ended() const { return _ended; }

 private:
  void End() {
    _ended = true;
    // Passes its own address so that EndAction can tell this routine from a newer one that has
    // replaced it.
    if (Engyn::Ref<UIStackController> stack = _stack.Lock()) stack->EndAction(this);
  }

  Engyn::WeakRef<UIStackController> _stack;
  Engyn::Routine _inner;
  bool _ended = false;
};

// Queries.

bool UIStackController::IsTop(const UIViewController& ctrl) const {
  auto top = Top();
  return top && top->Controller.Get() == &ctrl;
}

bool UIStackController::IsStacked(const Engyn::TypeInfo& type) const {
  for (const auto& node : _stack) {
    if (node && node->Controller && type.IsInstance(node->Controller.Get())) return true;
  }
  return false;
}

bool UIStackController::ContainsFullScreen() const {
  for (const auto& node : _stack) {
    if (node && node->Controller && node->Controller->IsFullScreen) return true;
  }
  return false;
}

bool UIStackController::IsEnabled() const {
  return _enabled || !Engyn::App::Current().IsPlaying();
}

std::shared_ptr<UIViewControllerFactory> UIStackController::Factory() {
  // Looked up on first use, so a factory given through SetFactory before then avoids the lookup
  // altogether.
  if (!_uiViewControllerFactory)
    _uiViewControllerFactory = Dependency::Services::Resolve<UIViewControllerFactory>();
  return _uiViewControllerFactory;
}

int UIStackController::IndexOf(const UIViewController& ctrl) const {
  // Compares by identity from the bottom up: for a controller stacked twice this is the lower
  // position. The result is -1 when there is no entry.
  for (size_t i = 0; i < _stack.size(); ++i) {
    if (_stack[i] && _stack[i]->Controller.Get() == &ctrl) return static_cast<int>(i);
  }
  return -1;
}

Engyn::Ref<UIViewController> UIStackController::ControllerOf(
    const Engyn::Ref<Engyn::SceneObject>& object) const {
  Engyn::Ref<UIViewController> ctrl;
  if (object) ctrl = object->GetComponent<UIViewController>();
  // A null object and an object without the component end in the same exception, so the overloads
  // taking a scene object do not go on with a null controller.
  if (!ctrl) throw Engyn::MissingComponentError(NoControllerComponentText);
  return ctrl;
}

void UIStackController::RaiseAction(UIViewController& ctrl, ActionType act) {
  // The count is read here, so callers change the stack first: a push onto two entries reports 3.
  if (!ActionEvent.Empty()) ActionEvent.Raise(ctrl, act, Count());
}

// Running actions.

Engyn::Routine UIStackController::StartActionCoroutine(Engyn::Routine routine, ActionType act) {
  // An interrupted pop ends with its popped top hidden, and so destroyed, at once.
  if (IsPopAction(_action)) {
    // _action still names the interrupted pop at this point, so a removal reported during this
    // hide carries that pop's type and not the new action's.
    auto top = Top();
    if (top && top->Controller) top->Controller->HideImmediate(false);
  }
  if (_actionCoroutine) {
    // The field is emptied before the routine is stopped, so an EndAction arriving from the old
    // routine no longer matches and changes nothing.
    Engyn::Routine running = std::exchange(_actionCoroutine, nullptr);
    if (CoroutineRunner) {
      CoroutineRunner->StopCoroutine(running);
    } else {
      StopCoroutine(running);
    }
  }
  _action = act;
  // An inactive object starts no routine. The null result makes WaitForAction finish at once.
  if (!GetSceneObject().ActiveInHierarchy()) return nullptr;
  Engyn::Routine wrapped(
      std::make_shared<ActionRoutine>(Engyn::Ref<UIStackController>(this), std::move(routine)));
  // Recorded before it starts: on this component its first step runs inside the call and may
  // already end it.
  _actionCoroutine = wrapped;
  if (CoroutineRunner) {
    CoroutineRunner->StartCoroutine(wrapped);
  } else {
    StartCoroutine(wrapped);
  }
  // Read back from the field and not from the local, so an action that already ended inside the
  // start call gives null.
  return _actionCoroutine;
}

void UIStackController::EndAction(const Engyn::IEnumerator* routine) {
  // A routine that is no longer the recorded one must not clear the state of its successor.
  if (_actionCoroutine.Enumerator().get() != routine) return;
  _actionCoroutine = nullptr;
  _action = ActionType::None;
}

Engyn::Routine UIStackController::WaitForAction(Engyn::Routine action) {
  // A null routine, or one that is not an ActionRoutine, gives a null wrapper and so no waiting.
  auto* wrapper = dynamic_cast<const ActionRoutine*>(action.Enumerator().get());
  while (wrapper && !wrapper->Ended()) co_yield nullptr;
}

// The routines. They run nested steps inline so every frame is theirs and an exception
// reaches the wrapper.

Engyn::Routine UIStackController::PushRoutine(Engyn::Ref<UIViewController> ctrl, bool hideControllersBelow,
                                              ActionType act) {
  auto node = std::make_shared<StackNode>(ctrl, hideControllersBelow);
  // Taken before the push, while Top() is still the outgoing entry.
  std::shared_ptr<StackNode> from = Top();
  // Comes before the list changes, so the exception for a null controller leaves the stack as it
  // was.
  AddChild(ctrl);
  _stack.push_back(node);
  // Listeners hear of the push before the transition starts: the entry is already counted, but its
  // controller has not been shown by this action yet.
  RaiseAction(*ctrl, act);
  Engyn::Routine transition = DoTransition(from, node, act);
  while (transition.MoveNext()) co_yield transition.Current();
}

Engyn::Routine UIStackController::ReplaceRoutine(Engyn::Ref<UIViewController> ctrl,
                                                 bool hideControllersBelow) {
  auto top = Top();
  // The old top is only marked here. The new entry goes above it, and the old one leaves when its
  // hide turns into destruction: A, B replaced by C is first A, B, C and then A, C. Listeners get
  // a Replace event for C with count 3, then one for B with count 2.
  if (StackNode::IsValid(top)) top->Controller->DestroyOnHide = true;
  Engyn::Routine push = PushRoutine(std::move(ctrl), hideControllersBelow, ActionType::Replace);
  while (push.MoveNext()) co_yield push.Current();
}

Engyn::Routine UIStackController::PopRoutine() {
  auto top = Top();
  // The entry is not erased here. It stays on top while its hide plays, and the child-state
  // handler removes and reports it. With a single entry Previous() is null, and the transition is
  // just that hide.
  if (StackNode::IsValid(top)) top->Controller->DestroyOnHide = true;
  Engyn::Routine transition = DoTransition(top, Previous(), ActionType::Pop);
  while (transition.MoveNext()) co_yield transition.Current();
}

// Removes entries from the top down to the first one that meets the condition, which stays. In A,
// B, C, D with B as the target, D is marked and keeps its place for the animated hide, C is erased
// and destroyed at once, and B becomes the incoming side of the transition. If nothing matches,
// the target stays null and the whole stack goes.
Engyn::Routine UIStackController::PopUntilRoutine(PopCondition condition, ActionType act) {
  std::shared_ptr<StackNode> top = Top();
  const bool topValid = StackNode::IsValid(top);
  if (topValid) top->Controller->DestroyOnHide = true;
  std::shared_ptr<StackNode> target;
  for (int i = Count() - 1; i >= 0; --i) {
    // A copy, because after the erase below a reference to this slot would no longer name the same
    // entry. Walking downwards also means an erase does not shift the positions still to be
    // visited.
    std::shared_ptr<StackNode> node = _stack[static_cast<size_t>(i)];
    if (!StackNode::IsValid(node)) continue;
    if (condition(*node->Controller)) {
      target = node;
      break;
    }
    // The top is left for the transition to hide. If the top was invalid from the start, no entry
    // is erased on the way down.
    if (node == top || !topValid) continue;
    // Gone from the stack before its controller reports Destroying: no event for it.
    _stack.erase(_stack.begin() + i);
    node->Controller->HideImmediate(true);
  }
  // The wanted entry is already on top, so there is nothing to hide or show.
  if (target && target == top) co_return;
  Engyn::Routine transition = DoTransition(top, target, act);
  while (transition.MoveNext()) co_yield transition.Current();
}

Engyn::Routine UIStackController::PopUntilPosRoutine(int i, ActionType act) {
  // Position 0 is the bottom and entry i itself stays: with four entries, 1 leaves the lower two.
  // A position at or above the count does nothing, while a negative one matches no entry and so
  // empties the stack.
  if (i >= Count()) co_return;
  Engyn::Routine pop = PopUntilRoutine(
      [this, i](UIViewController& ctrl) {
        // Tested against the live list. Entries are erased only above position i before it is
        // reached, so i still means the same entry.
        return i >= 0 && i < Count() && StackNode::IsValid(_stack[static_cast<size_t>(i)]) &&
               _stack[static_cast<size_t>(i)]->Controller.Get() == &ctrl;
      },
      act);
  while (pop.MoveNext()) co_yield pop.Current();
}

// The name is taken by value because the coroutine outlives the call that made it; a reference
// could dangle by the time it is stepped.
Engyn::Routine UIStackController::PopUntilCheckRoutine(std::string name) {
  auto it = _checkpoints.find(name);
  // Thrown while the routine is being stepped, so an unknown name ends the action through the
  // wrapper's error path with the entries untouched.
  if (it == _checkpoints.end()) throw Engyn::KeyNotFoundError("Could not find checkpoint '" + name + "'.");
  Engyn::Routine pop = PopUntilPosRoutine(it->second, ActionType::PopUntilCheck);
  while (pop.MoveNext()) co_yield pop.Current();
}

void UIStackController::SetupContainers(const std::shared_ptr<StackNode>& from,
                                        const std::shared_ptr<StackNode>& to) {
  // Both containers are optional. The incoming controller goes to the front one on pops as well,
  // so an uncovered screen changes parent just like a pushed one.
  if (FrontContainer && StackNode::IsValid(to)) to->Controller->SetParent(FrontContainer->GetTransform());
  if (BackContainer && StackNode::IsValid(from)) from->Controller->SetParent(BackContainer->GetTransform());
}

Engyn::Routine UIStackController::DoTransition(std::shared_ptr<StackNode> from, std::shared_ptr<StackNode> to,
                                               ActionType act) {
  // Pushing the controller that is already on top adds an entry but has nothing to animate.
  if (StackNode::IsValid(from) && StackNode::IsValid(to) && from->Controller == to->Controller) co_return;
  SetupContainers(from, to);
  // The incoming object stays inactive for one frame. Validity is tested again after the yield,
  // since either side may have gone during that frame.
  if (StackNode::IsValid(to)) to->Object()->SetActive(false);
  co_yield nullptr;
  if (StackNode::IsValid(to)) to->Object()->SetActive(true);
  const bool toValid = StackNode::IsValid(to);
  const bool fromValid = StackNode::IsValid(from);
  if (toValid && fromValid) {
    // On a push the outgoing controller is not told to hide here. The visibility pass decides
    // whether it stays, and if not, hides it without animation.
    if (IsReplaceAction(act) || IsPopAction(act)) from->Controller->Hide();
    UpdateStackVisibility(act);
    while (IsUnstable(to) || IsUnstable(from)) co_yield nullptr;
  } else if (toValid) {
    to->Controller->Show();
    while (IsUnstable(to)) co_yield nullptr;
  } else if (fromValid) {
    from->Controller->Hide();
    while (IsUnstable(from)) co_yield nullptr;
  }
}

// Visibility.

void UIStackController::CheckStackVisibility() {
  // Fills _views top first with the valid entries and marks which should be visible. With a
  // full-screen top, everything below is hidden. Otherwise entries stay visible down to one that
  // hides those below it, and the nearest full-screen entry is shown even then. For F
  // (full-screen), A, B with B on top and hiding below: B is shown, A hidden, F shown, and
  // whatever lies under F hidden. An invalid top leaves _views empty, and the pass does nothing.
  _views.clear();
  std::shared_ptr<StackNode> top = Top();
  if (!StackNode::IsValid(top)) return;
  const bool topFullScreen = top->Controller->IsFullScreen;
  top->IsDesiredToShow = true;
  _views.push_back(top);
  bool hideBelow = topFullScreen ? false : top->HideControllersBelow;
  bool fullScreenFound = false;
  for (int i = Count() - 2; i >= 0; --i) {
    const std::shared_ptr<StackNode>& node = _stack[static_cast<size_t>(i)];
    if (!StackNode::IsValid(node)) continue;
    if (topFullScreen || fullScreenFound) {
      node->IsDesiredToShow = false;
    } else if (node->Controller->IsFullScreen) {
      // Comes before the hideBelow test, so a full-screen entry still serves as the backdrop of an
      // entry that hides those below it.
      node->IsDesiredToShow = true;
      fullScreenFound = true;
    } else if (hideBelow) {
      node->IsDesiredToShow = false;
    } else {
      node->IsDesiredToShow = true;
      // Only an entry that stays visible passes on its own flag; a hidden one leaves the current
      // value alone.
      hideBelow = node->HideControllersBelow;
    }
    _views.push_back(node);
  }
}

void UIStackController::UpdateStackVisibility(ActionType act) {
  CheckStackVisibility();
  if (_views.empty()) return;
  // Applying runs controller hooks, which may change the stack: work on this pass's nodes.
  const std::vector<std::shared_ptr<StackNode>> views = _views;
  const std::shared_ptr<StackNode> top = views.front();
  // The list is top first, so the reverse order settles the lower entries before the top is shown.
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    const std::shared_ptr<StackNode>& node = *it;
    if (!StackNode::IsValid(node)) continue;
    UIViewController& ctrl = *node->Controller;
    const ViewState state = ctrl.State();
    // An outgoing controller finishing its destroying hide is neither shown again nor hidden.
    if (state == ViewState::Disappearing && ctrl.DestroyOnHide) continue;
    if (node->IsDesiredToShow) {
      if (state == ViewState::Shown) continue;
      // Only the top of an animated action plays its show. Entries uncovered further down appear
      // at once.
      if (!IsImmediateAction(act) && node == top) {
        ctrl.Show();
      } else {
        ctrl.ShowImmediate();
      }
    } else if (state != ViewState::Hidden) {
      ctrl.HideImmediate(false);
    }
  }
}

// Children.

void UIStackController::AddChild(const Engyn::Ref<UIViewController>& ctrl) {
  if (!ctrl) throw Engyn::ArgumentError(ControllerNullText);
  ctrl->SetParent(GetTransform());
  // The handler lives on the controller, so a strong reference here would let a controller keep
  // its stack alive.
  Engyn::WeakRef<UIStackController> self(Engyn::Ref<UIStackController>(this));
  // The key makes a new handler equal to the one added earlier, although the lambda is a new
  // object each time; without it the removal below would find nothing.
  auto handler = Engyn::Action<UIViewController&, ViewState>::Keyed(
      this, kChildStateKey, [self](UIViewController& child, ViewState state) {
        if (Engyn::Ref<UIStackController> stack = self.Lock()) stack->OnChildViewStateChanged(child, state);
      });
  // Once per controller, however often it is stacked.
  ctrl->ViewEvent -= handler;
  ctrl->ViewEvent += handler;
}

void UIStackController::AddChild(const Engyn::Ref<Engyn::SceneObject>& object) {
  AddChild(ControllerOf(object));
}

Engyn::Ref<UIViewController> UIStackController::CreateChild(const Engyn::TypeInfo& c,
                                                            const std::string& prefabName) {
  Engyn::Ref<UIViewController> ctrl;
  for (const auto& candidate : GetSceneObject().GetComponentsInChildren<UIViewController>(true)) {
    // A controller that already has a parent controller belongs to that one and is not taken over.
    if (c.IsInstance(candidate.Get()) && !candidate->ParentController()) {
      ctrl = candidate;
      break;
    }
  }
  // The prefab name matters only when the factory creates the controller; a reused child ignores
  // it.
  if (!ctrl) ctrl = Factory()->Create(c, prefabName);
  AddChild(ctrl);
  return ctrl;
}

void UIStackController::OnChildViewStateChanged(UIViewController& ctrl, ViewState state) {
  // Handled before the check on the top, whatever the stack holds. The entry was normally taken
  // off at Destroying, so the pass now sees the new top. In a pop this is what brings back a
  // screen that the popped one kept hidden.
  if (state == ViewState::Destroyed) {
    UpdateStackVisibility(_action);
    return;
  }
  std::shared_ptr<StackNode> top = Top();
  if (!StackNode::IsValid(top)) return;
  // Worked out before the erase below, after which another entry would be the top.
  const bool isTop = top->Controller.Get() == &ctrl;
  if (state == ViewState::Disappearing && _action == ActionType::None) {
    // A top that hides by itself (its own button, the back key) is destroyed when hidden.
    if (isTop && IsEnabled()) ctrl.DestroyOnHide = true;
    return;
  }
  if (state == ViewState::Destroying && !_stack.empty()) {
    const int index = IndexOf(ctrl);
    if (index < 0) return;
    _stack.erase(_stack.begin() + index);
    // Lets PopImmediate see that the removal has already been reported.
    ++_childRemovals;
    ActionType reported = _action;
    // Outside an action, a destroyed top is reported as Pop and a destroyed lower entry as None.
    if (reported == ActionType::None) reported = isTop ? ActionType::Pop : ActionType::None;
    RaiseAction(ctrl, reported);
  }
}

// Actions.

Engyn::Ref<UIViewController> UIStackController::Push(const Engyn::Ref<UIViewController>& ctrl,
                                                     bool hideControllersBelow) {
  // Returns as soon as the action is started; the controller may still be appearing. PushCoroutine
  // is the variant to wait on.
  StartActionCoroutine(PushRoutine(ctrl, hideControllersBelow, ActionType::Push), ActionType::Push);
  return ctrl;
}

Engyn::Ref<UIViewController> UIStackController::Push(const Engyn::Ref<Engyn::SceneObject>& object,
                                                     bool hideControllersBelow) {
  return Push(ControllerOf(object), hideControllersBelow);
}

Engyn::Ref<UIViewController> UIStackController::Push(const Engyn::TypeInfo& c, bool hideControllersBelow) {
  return Push(CreateChild(c), hideControllersBelow);
}

Engyn::Routine UIStackController::PushCoroutine(Engyn::Ref<UIViewController> ctrl,
                                                bool hideControllersBelow) {
  Engyn::Routine action = StartActionCoroutine(
      PushRoutine(std::move(ctrl), hideControllersBelow, ActionType::Push), ActionType::Push);
  co_yield WaitForAction(action);
}

Engyn::Ref<UIViewController> UIStackController::PushImmediate(const Engyn::Ref<UIViewController>& ctrl,
                                                              bool hideControllersBelow) {
  auto node = std::make_shared<StackNode>(ctrl, hideControllersBelow);
  std::shared_ptr<StackNode> from = Top();
  AddChild(ctrl);
  _stack.push_back(node);
  // Listeners get Push, not PushImmediate, so they cannot tell the two apart by the type.
  RaiseAction(*ctrl, ActionType::Push);
  SetupContainers(from, node);
  // Hidden in any case; the pass that follows shows it again at once if the rules let it stay
  // visible under the new top.
  if (StackNode::IsValid(from)) from->Controller->HideImmediate(false);
  UpdateStackVisibility(ActionType::PushImmediate);
  ctrl->ShowImmediate();
  return ctrl;
}

Engyn::Ref<UIViewController> UIStackController::PushImmediate(const Engyn::Ref<Engyn::SceneObject>& object,
                                                              bool hideControllersBelow) {
  return PushImmediate(ControllerOf(object), hideControllersBelow);
}

Engyn::Ref<UIViewController> UIStackController::PushImmediate(const Engyn::TypeInfo& c,
                                                              bool hideControllersBelow) {
  return PushImmediate(CreateChild(c), hideControllersBelow);
}

Engyn::Ref<UIViewController> UIStackController::Replace(const Engyn::Ref<UIViewController>& ctrl,
                                                        bool hideControllersBelow) {
  if (_stack.empty()) return {};
  StartActionCoroutine(ReplaceRoutine(ctrl, hideControllersBelow), ActionType::Replace);
  return ctrl;
}

Engyn::Ref<UIViewController> UIStackController::Replace(const Engyn::Ref<Engyn::SceneObject>& object,
                                                        bool hideControllersBelow) {
  return Replace(ControllerOf(object), hideControllersBelow);
}

Engyn::Ref<UIViewController> UIStackController::Replace(const Engyn::TypeInfo& c, bool hideControllersBelow) {
  // Tested before CreateChild, so an empty stack does not cause a controller to be created that
  // nobody uses.
  if (_stack.empty()) return {};
  return Replace(CreateChild(c), hideControllersBelow);
}

Engyn::Routine UIStackController::ReplaceCoroutine(Engyn::Ref<UIViewController> ctrl,
                                                   bool hideControllersBelow) {
  if (_stack.empty()) co_return;
  Engyn::Routine action =
      StartActionCoroutine(ReplaceRoutine(std::move(ctrl), hideControllersBelow), ActionType::Replace);
  co_yield WaitForAction(action);
}

Engyn::Ref<UIViewController> UIStackController::ReplaceImmediate(const Engyn::Ref<UIViewController>& ctrl,
                                                                 bool hideControllersBelow) {
  if (_stack.empty()) return {};
  auto node = std::make_shared<StackNode>(ctrl, hideControllersBelow);
  std::shared_ptr<StackNode> from = Top();
  AddChild(ctrl);
  _stack.push_back(node);
  SetupContainers(from, node);
  if (StackNode::IsValid(from)) from->Controller->HideImmediate(false);
  ctrl->ShowImmediate();
  // The new entry is last, so the one before it goes: A, B, C becomes A, C. This precedes the
  // pass, so the replaced entry no longer influences what is visible below. The method raises no
  // event of its own.
  if (_stack.size() >= 2) _stack.erase(_stack.end() - 2);
  UpdateStackVisibility(ActionType::ReplaceImmediate);
  return ctrl;
}

Engyn::Ref<UIViewController> UIStackController::ReplaceImmediate(const Engyn::Ref<Engyn::SceneObject>& object,
                                                                 bool hideControllersBelow) {
  return ReplaceImmediate(ControllerOf(object), hideControllersBelow);
}

Engyn::Ref<UIViewController> UIStackController::ReplaceImmediate(const Engyn::TypeInfo& c,
                                                                 bool hideControllersBelow) {
  if (_stack.empty()) return {};
  return ReplaceImmediate(CreateChild(c), hideControllersBelow);
}

void UIStackController::Pop() {
  // With nothing to pop, the request becomes a question about closing the app. A single remaining
  // entry is still popped.
  if (!StackNode::IsValid(Top())) {
    ExecuteCloseAppCallback();
    return;
  }
  StartActionCoroutine(PopRoutine(), ActionType::Pop);
}

Engyn::Routine UIStackController::PopCoroutine() {
  if (!StackNode::IsValid(Top())) {
    ExecuteCloseAppCallback();
    co_return;
  }
  co_yield WaitForAction(StartActionCoroutine(PopRoutine(), ActionType::Pop));
}

void UIStackController::PopImmediate() {
  std::shared_ptr<StackNode> top = Top();
  if (!StackNode::IsValid(top)) {
    ExecuteCloseAppCallback();
    return;
  }
  // Holds the controller itself, since the hide may take the entry off the stack and the event
  // below still needs it.
  Engyn::Ref<UIViewController> ctrl = top->Controller;
  const uint64_t reportsBefore = _childRemovals;
  ctrl->HideImmediate(true);
  // The child-state handler reports the entry when it takes it off; report it only otherwise.
  if (_childRemovals == reportsBefore) RaiseAction(*ctrl, ActionType::Pop);
  std::shared_ptr<StackNode> newTop = Top();
  if (StackNode::IsValid(newTop)) newTop->Controller->ShowImmediate();
  UpdateStackVisibility(ActionType::PopImmediate);
}

void UIStackController::PopUntil(const Engyn::TypeInfo& type) {
  // The routine keeps just this pointer across frames, so the type object must outlive the action.
  // If no entry has the type, the whole stack is popped.
  const Engyn::TypeInfo* wanted = &type;
  StartActionCoroutine(PopUntilRoutine([wanted](UIViewController& ctrl) { return ctrl.GetType() == *wanted; },
                                       ActionType::PopUntilType),
                       ActionType::PopUntilType);
}

Engyn::Routine UIStackController::PopUntilCoroutine(const Engyn::TypeInfo& type) {
  const Engyn::TypeInfo* wanted = &type;
  co_yield WaitForAction(StartActionCoroutine(
      PopUntilRoutine([wanted](UIViewController& ctrl) { return ctrl.GetType() == *wanted; },
                      ActionType::PopUntilType),
      ActionType::PopUntilType));
}

void UIStackController::PopUntil(int i) {
  StartActionCoroutine(PopUntilPosRoutine(i, ActionType::PopUntilPos), ActionType::PopUntilPos);
}

Engyn::Routine UIStackController::PopUntilCoroutine(int i) {
  co_yield WaitForAction(
      StartActionCoroutine(PopUntilPosRoutine(i, ActionType::PopUntilPos), ActionType::PopUntilPos));
}

void UIStackController::PopUntilCheckPoint(const std::string& checkPointName) {
  StartActionCoroutine(PopUntilCheckRoutine(checkPointName), ActionType::PopUntilCheck);
}

Engyn::Routine UIStackController::PopUntilCheckPointCoroutine(std::string checkPointName) {
  co_yield WaitForAction(
      StartActionCoroutine(PopUntilCheckRoutine(std::move(checkPointName)), ActionType::PopUntilCheck));
}

void UIStackController::Clear() {
  // No entry has position -1, so none is kept. The top still hides with its animation, and its
  // removal is reported as PopUntilPos.
  PopUntil(-1);
}

bool UIStackController::RemoveScreen(const Engyn::Ref<UIViewController>& controller) {
  if (!controller) return false;
  const int index = IndexOf(*controller);
  if (index < 0) return false;
  // Works at any depth. Erasing before the hide means the child-state handler finds no entry for a
  // controller stacked once, so the Remove event is its only report.
  _stack.erase(_stack.begin() + index);
  controller->HideImmediate(true);
  RaiseAction(*controller, ActionType::Remove);
  return true;
}

// Checkpoints.

void UIStackController::SetCheckPoint(const std::string& name) {
  if (_stack.empty()) return;
  // Stores the top's position: with three entries it is 2, and popping to the checkpoint later
  // keeps entries 0 to 2. Setting the same name again overwrites it.
  _checkpoints[name] = Count() - 1;
}

bool UIStackController::RemoveCheckPoint(const std::string& name) {
  return _checkpoints.erase(name) > 0;
}

bool UIStackController::CheckPointExists(const std::string& name) const {
  return _checkpoints.count(name) > 0;
}

// App events, the back action and restarts.

void UIStackController::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  Engyn::WeakRef<UIStackController> self(Engyn::Ref<UIStackController>(this));
  // The old hook is released while _appEvents still holds the object it was attached to.
  _restartHook.Reset();
  _appEvents = std::move(appEvents);
  _restartHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWillRestart, 0, [self] {
    if (Engyn::Ref<UIStackController> stack = self.Lock()) stack->Restart();
  });
}

void UIStackController::OnSpecialButtonClickedEvent() {
  // Unlike Pop, the back action does not remove the last entry; with one or none it goes to the
  // close-app view.
  if (_stack.size() < 2) {
    ExecuteCloseAppCallback();
    return;
  }
  std::shared_ptr<StackNode> top = Top();
  // OnBeforeClose can refuse. No stack action is started: the closing top is treated like one that
  // hides by itself, and so is destroyed and reported as a pop.
  if (StackNode::IsValid(top) && top->Controller->OnBeforeClose()) top->Controller->Close();
}

void UIStackController::ExecuteCloseAppCallback() {
  if (!_closeAppView) {
    Base::Log::e(kTag, "no close-app view is bound; the back action does nothing");
    return;
  }
  _closeAppView->Show();
}

void UIStackController::Restart() {
  // Each entry leaves the list before its controller is destroyed, so the child-state handler
  // finds nothing to report. The emptiness test runs anew each time, so entries pushed by a hook
  // during the loop are removed too.
  while (!_stack.empty()) {
    std::shared_ptr<StackNode> node = _stack.back();
    _stack.pop_back();
    if (StackNode::IsValid(node)) node->Controller->HideImmediate(true);
  }
  _stack.clear();
}

// Enabling and disabling.

void UIStackController::OnEnable() {
  _enabled = true;
  std::shared_ptr<StackNode> top = Top();
  if (StackNode::IsValid(top)) top->Controller->ShowImmediate();
}

void UIStackController::OnDisable() {
  // Cleared before the hide: in play mode the handler then does not mark the top for destruction,
  // and OnEnable can show the same controller again.
  _enabled = false;
  std::shared_ptr<StackNode> top = Top();
  if (StackNode::IsValid(top)) top->Controller->HideImmediate(false);
}

void UIStackController::OnDestroy() {
  // Released first, so a restart event can no longer reach a stack that is being taken down.
  _restartHook.Reset();
  _appEvents = nullptr;
  // A destroyed stack holds its views no longer: a view that holds the stack (a board screen
  // through its board) would otherwise keep both alive.
  _actionCoroutine = {};
  _stack.clear();
  _views.clear();
}

// PopupsController has no such override, so of these two stacks only the screen stack answers the
// key.
void ScreensController::Update() {
  if (Engyn::InputSystem::Current().GetKeyDown(Engyn::KeyCode::Escape)) OnSpecialButtonClickedEvent();
}

}  // namespace Lanternfold::GUIControl
