#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/StackNode.hpp"
#include "framework/gui/UIStackActionType.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

namespace Lanternfold::GUIControl {

class UIViewControllerFactory;

// An ordered stack of view controllers that shows the right ones. Animated actions (push,
// replace, pop, pop until) run one at a time as a routine; a new one stops the one running.
// After each change a visibility pass decides which entries below the top stay visible. The
// stack watches every controller it holds: a destroyed one leaves by itself, and a top that
// starts hiding while no action runs is destroyed when hidden (reported as a pop).
class UIStackController : public Engyn::Behaviour {
  ENGYN_TYPE(UIStackController, (Engyn::Behaviour))
 public:
  using ActionType = UIStackActionType;
  using PopCondition = std::function<bool(UIViewController& ctrl)>;

  // What happens when the user asks to go back from the last screen.
  class ICloseAppView {
   public:
    virtual ~ICloseAppView() = default;
    virtual void Show() = 0;
  };

  static constexpr const char* ControllerNullText = "Controller cannot be null.";
  static constexpr const char* NoControllerComponentText = "Could not find UIViewController component.";

  static bool IsPushAction(ActionType a) { return a == ActionType::Push || a == ActionType::PushImmediate; }
  static bool IsReplaceAction(ActionType a) {
    return a == ActionType::Replace || a == ActionType::ReplaceImmediate;
  }
  static bool IsPopAction(ActionType a) { return a >= ActionType::Pop && a <= ActionType::PopUntilCheck; }
  static bool IsImmediateAction(ActionType a) {
    return a == ActionType::PushImmediate || a == ActionType::ReplaceImmediate ||
           a == ActionType::PopImmediate;
  }
  static bool IsRemoveAction(ActionType a) { return a == ActionType::Remove; }

  Engyn::Ref<Engyn::SceneObject> FrontContainer;
  Engyn::Ref<Engyn::SceneObject> BackContainer;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("FrontContainer", FrontContainer);
    v("BackContainer", BackContainer);
  }

  static void DescribeDependencies(Dependency::InjectionDescriptor<UIStackController>& d) {
    d.Field(&UIStackController::_closeAppView, Dependency::RequiredDependency());
  }

  // Optional: when set, action routines run on it instead of on this component.
  std::shared_ptr<Utils::ICoroutineRunner> CoroutineRunner;

  // (controller, action, number of entries after the change).
  Engyn::Event<UIViewController&, ActionType, int> ActionEvent;

  // Queries.
  int Count() const { return static_cast<int>(_stack.size()); }
  std::shared_ptr<StackNode> Top() const { return _stack.empty() ? nullptr : _stack.back(); }
  std::shared_ptr<StackNode> Previous() const {
    return _stack.size() < 2 ? nullptr : _stack[_stack.size() - 2];
  }
  const std::vector<std::shared_ptr<StackNode>>& Stack() const { return _stack; }
  bool IsTop(const UIViewController& ctrl) const;
  template <class C>
  bool IsTop() const {
    auto top = Top();
    return top && top->Controller && dynamic_cast<C*>(top->Controller.Get()) != nullptr;
  }
  // Some entry's controller is an instance of the type (subtypes count).
  bool IsStacked(const Engyn::TypeInfo& type) const;
  bool ContainsFullScreen() const;
  // Always true outside play mode.
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled) { _enabled = enabled; }
  std::shared_ptr<UIViewControllerFactory> Factory();
  void SetFactory(std::shared_ptr<UIViewControllerFactory> factory) {
    _uiViewControllerFactory = std::move(factory);
  }
  ActionType CurrentAction() const { return _action; }
  const Engyn::Routine& ActionCoroutine() const { return _actionCoroutine; }

  // Push.
  Engyn::Ref<UIViewController> Push(const Engyn::Ref<UIViewController>& ctrl,
                                    bool hideControllersBelow = true);
  Engyn::Ref<UIViewController> Push(const Engyn::Ref<Engyn::SceneObject>& object,
                                    bool hideControllersBelow = true);
  Engyn::Ref<UIViewController> Push(const Engyn::TypeInfo& c, bool hideControllersBelow = true);
  template <class C>
  Engyn::Ref<C> Push(bool hideControllersBelow = true) {
    return Engyn::RefCast<C>(Push(Engyn::TypeOf<C>(), hideControllersBelow));
  }
  Engyn::Routine PushCoroutine(Engyn::Ref<UIViewController> ctrl, bool hideControllersBelow = true);

  Engyn::Ref<UIViewController> PushImmediate(const Engyn::Ref<UIViewController>& ctrl,
                                             bool hideControllersBelow = true);
  Engyn::Ref<UIViewController> PushImmediate(const Engyn::Ref<Engyn::SceneObject>& object,
                                             bool hideControllersBelow = true);
  Engyn::Ref<UIViewController> PushImmediate(const Engyn::TypeInfo& c, bool hideControllersBelow = true);
  template <class C>
  Engyn::Ref<C> PushImmediate(bool hideControllersBelow = true) {
    return Engyn::RefCast<C>(PushImmediate(Engyn::TypeOf<C>(), hideControllersBelow));
  }

  // Replace: none, and nothing happens, on an empty stack.
  Engyn::Ref<UIViewController> Replace(const Engyn::Ref<UIViewController>& ctrl,
                                       bool hideControllersBelow = true);
  Engyn::Ref<UIViewController> Replace(const Engyn::Ref<Engyn::SceneObject>& object,
                                       bool hideControllersBelow = true);
  Engyn::Ref<UIViewController> Replace(const Engyn::TypeInfo& c, bool hideControllersBelow = true);
  template <class C>
  Engyn::Ref<C> Replace(bool hideControllersBelow = true) {
    return Engyn::RefCast<C>(Replace(Engyn::TypeOf<C>(), hideControllersBelow));
  }
  Engyn::Routine ReplaceCoroutine(Engyn::Ref<UIViewController> ctrl, bool hideControllersBelow = true);

  Engyn::Ref<UIViewController> ReplaceImmediate(const Engyn::Ref<UIViewController>& ctrl,
                                                bool hideControllersBelow = true);
  Engyn::Ref<UIViewController> ReplaceImmediate(const Engyn::Ref<Engyn::SceneObject>& object,
                                                bool hideControllersBelow = true);
  Engyn::Ref<UIViewController> ReplaceImmediate(const Engyn::TypeInfo& c, bool hideControllersBelow = true);
  template <class C>
  Engyn::Ref<C> ReplaceImmediate(bool hideControllersBelow = true) {
    return Engyn::RefCast<C>(ReplaceImmediate(Engyn::TypeOf<C>(), hideControllersBelow));
  }

  // Pop.
  void Pop();
  Engyn::Routine PopCoroutine();
  void PopImmediate();
  // Until the exact run-time type (subtypes do not match).
  void PopUntil(const Engyn::TypeInfo& type);
  template <class C>
  void PopUntil() {
    PopUntil(Engyn::TypeOf<C>());
  }
  Engyn::Routine PopUntilCoroutine(const Engyn::TypeInfo& type);
  template <class C>
  Engyn::Routine PopUntilCoroutine() {
    return PopUntilCoroutine(Engyn::TypeOf<C>());
  }
  void PopUntil(int i);
  Engyn::Routine PopUntilCoroutine(int i);
  void PopUntilCheckPoint(const std::string& checkPointName);
  Engyn::Routine PopUntilCheckPointCoroutine(std::string checkPointName);
  void Clear();
  // False when the controller is not stacked.
  bool RemoveScreen(const Engyn::Ref<UIViewController>& controller);

  // Checkpoints: stack positions by name, never adjusted when the stack changes.
  void SetCheckPoint(const std::string& name);
  bool RemoveCheckPoint(const std::string& name);
  bool CheckPointExists(const std::string& name) const;

  // Children.
  void AddChild(const Engyn::Ref<UIViewController>& ctrl);
  void AddChild(const Engyn::Ref<Engyn::SceneObject>& object);
  // A parentless controller of the type among this object's children (inactive ones included),
  // else a new one from the factory; added with AddChild.
  Engyn::Ref<UIViewController> CreateChild(const Engyn::TypeInfo& c, const std::string& prefabName = {});
  template <class C>
  Engyn::Ref<C> CreateChild(const std::string& prefabName = {}) {
    return Engyn::RefCast<C>(CreateChild(Engyn::TypeOf<C>(), prefabName));
  }

  // The app events whose game-will-restart list runs Restart (priority 0).
  const std::shared_ptr<AppEvents::IAppEvents>& GetAppEvents() const { return _appEvents; }
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);

  // The back action.
  void OnSpecialButtonClickedEvent();
  void ExecuteCloseAppCallback();
  // Empties the stack, destroying every controller at once, with no event.
  void Restart();

  const std::shared_ptr<ICloseAppView>& CloseAppView() const { return _closeAppView; }
  void SetCloseAppView(std::shared_ptr<ICloseAppView> view) { _closeAppView = std::move(view); }

  // Starts the action's routine as the stack's one action (stopping the one running).
  Engyn::Routine StartActionCoroutine(Engyn::Routine routine, ActionType act);
  void UpdateStackVisibility(ActionType act);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  class ActionRoutine;
  friend class ActionRoutine;

  Engyn::Routine PushRoutine(Engyn::Ref<UIViewController> ctrl, bool hideControllersBelow, ActionType act);
  Engyn::Routine ReplaceRoutine(Engyn::Ref<UIViewController> ctrl, bool hideControllersBelow);
  Engyn::Routine PopRoutine();
  Engyn::Routine PopUntilRoutine(PopCondition condition, ActionType act);
  Engyn::Routine PopUntilPosRoutine(int i, ActionType act);
  Engyn::Routine PopUntilCheckRoutine(std::string name);
  Engyn::Routine DoTransition(std::shared_ptr<StackNode> from, std::shared_ptr<StackNode> to, ActionType act);
  static Engyn::Routine WaitForAction(Engyn::Routine action);
  void CheckStackVisibility();
  void SetupContainers(const std::shared_ptr<StackNode>& from, const std::shared_ptr<StackNode>& to);
  void OnChildViewStateChanged(UIViewController& ctrl, UIViewController::ViewState state);
  void RaiseAction(UIViewController& ctrl, ActionType act);
  void EndAction(const Engyn::IEnumerator* routine);
  int IndexOf(const UIViewController& ctrl) const;
  Engyn::Ref<UIViewController> ControllerOf(const Engyn::Ref<Engyn::SceneObject>& object) const;

  std::shared_ptr<UIViewControllerFactory> _uiViewControllerFactory;
  std::shared_ptr<ICloseAppView> _closeAppView;
  std::vector<std::shared_ptr<StackNode>> _views;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  AppEvents::AppEventsHook _restartHook;
  bool _enabled = false;
  std::vector<std::shared_ptr<StackNode>> _stack;
  std::map<std::string, int> _checkpoints;
  Engyn::Routine _actionCoroutine;
  ActionType _action = ActionType::None;
  uint64_t _childRemovals = 0;  // entries the child-state handler took off
};

// The screen stack: it also takes the back key (Escape) each frame.
class ScreensController : public UIStackController {
  ENGYN_TYPE(ScreensController, (UIStackController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  void Update() override;
};

class PopupsController : public UIStackController {
  ENGYN_TYPE(PopupsController, (UIStackController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};

}  // namespace Lanternfold::GUIControl
