#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/GlyphGroveScreensController.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/IEnumerator.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

// The one road by which the game opens its screens and popups (a copy of a view template, set up
// before the stack sees it) and finds what is already shown, looking from the top down.
class UIStackControllerExtension {
 public:
  using UIStackController = Lanternfold::GUIControl::UIStackController;
  using UIViewController = Lanternfold::GUIControl::UIViewController;
  template <class T>
  using Setup = std::function<void(T&)>;

  // Copies the template and runs the set-up on the copy; none (and no set-up) when the copy is
  // none. A missing template fails the engine's copy with its ArgumentNullError.
  template <class T>
  static Engyn::Ref<T> InstantiateAndSetup(const Engyn::Ref<T>& viewTemplate, const Setup<T>& setup = {}) {
    Engyn::Ref<T> clone = Engyn::Instantiate(viewTemplate);
    if (!clone) return {};
    if (setup) setup(*clone);
    return clone;
  }

  // The set-up copy, pushed (Push puts its node on top at once and animates afterwards).
  template <class T>
  static Engyn::Ref<T> InstantiateAndPushView(UIStackController& stack, const Engyn::Ref<T>& viewTemplate,
                                              const Setup<T>& setup = {}, bool hideControllersBelow = true) {
    Engyn::Ref<T> clone = InstantiateAndSetup(viewTemplate, setup);
    if (clone) stack.Push(Engyn::Ref<UIViewController>(clone), hideControllersBelow);
    return clone;
  }

  // The set-up copy in the top's place. On an empty stack Replace does nothing, and the copy,
  // on no stack, is still returned.
  template <class T>
  static Engyn::Ref<T> InstantiateAndSwitchTopView(UIStackController& stack,
                                                   const Engyn::Ref<T>& viewTemplate,
                                                   const Setup<T>& setup = {}) {
    Engyn::Ref<T> clone = InstantiateAndSetup(viewTemplate, setup);
    if (clone) (void)stack.Replace(Engyn::Ref<UIViewController>(clone), true);
    return clone;
  }

  // The controller of the node right under the top; none with fewer than two nodes.
  static Engyn::Ref<UIViewController> UnderTopController(const UIStackController& stack) {
    const auto& nodes = stack.Stack();
    if (nodes.size() < 2) return {};
    return nodes[nodes.size() - 2]->Controller;
  }

  // The topmost full-screen controller, the top itself included.
  static Engyn::Ref<UIViewController> GetTopFullScreenViewController(const UIStackController& stack) {
    const auto& nodes = stack.Stack();
    for (size_t i = nodes.size(); i-- > 0;) {
      const auto& controller = nodes[i]->Controller;
      if (controller && controller->IsFullScreen) return controller;
    }
    return {};
  }

  // Walking down from `startIndexUnderTop` places under the top, the first component that is a T
  // on a controller's object (the controller itself included; interfaces too).
  template <class T>
  static Engyn::Ref<T> GetStackedComponent(const UIStackController& stack, int startIndexUnderTop = 0) {
    const auto& nodes = stack.Stack();
    for (int i = static_cast<int>(nodes.size()) - 1 - startIndexUnderTop; i >= 0; --i) {
      const auto& controller = nodes[static_cast<size_t>(i)]->Controller;
      if (!controller) continue;
      if (Engyn::Ref<T> found = controller->GetSceneObject().template GetComponent<T>()) return found;
    }
    return {};
  }

  // GetStackedComponent from the top; false (and none) when there is none.
  template <class T>
  [[nodiscard]] static bool TryGetStackedController(const UIStackController& stack,
                                                    Engyn::Ref<T>& controller) {
    controller = GetStackedComponent<T>(stack, 0);
    return static_cast<bool>(controller);
  }

  // GetStackedComponent ignoring the top.
  template <class T>
  static Engyn::Ref<T> FindUnderTopController(const UIStackController& stack) {
    return GetStackedComponent<T>(stack, 1);
  }

  // A routine (one step per frame) that runs the action once, in the frame after the first look
  // that misses the view on the stack. The stack and the view are held as handles: a destroyed
  // stack holds nothing.
  template <class T>
  static Engyn::Routine InvokeWhenViewLeavesStackCoroutine(UIStackController& stack,
                                                           const Engyn::Ref<T>& view,
                                                           std::function<void()> action) {
    return Engyn::Routine(std::make_shared<ViewLeavesStackWatch>(
        Engyn::Ref<UIStackController>(&stack), Engyn::Ref<UIViewController>(view), std::move(action)));
  }

  // The stack that holds the controller; else the screen stack of the loaded scenes; else none.
  static Engyn::Ref<UIStackController> StackOf(const UIViewController& controller) {
    for (const auto& stack : Engyn::SceneObject::FindComponents<UIStackController>())
      for (const auto& node : stack->Stack())
        if (node && node->Controller.Get() == &controller) return stack;
    return MainScreenStack();
  }
  // The game's main screen stack of the loaded scenes, else a plain screen stack (screens built
  // without the GUI root), else none.
  static Engyn::Ref<UIStackController> MainScreenStack() {
    if (auto main = Engyn::SceneObject::FindFirstComponent<GlyphGroveScreensController>()) return main;
    return Engyn::SceneObject::FindFirstComponent<Lanternfold::GUIControl::ScreensController>();
  }

 private:
  class ViewLeavesStackWatch final : public Engyn::IEnumerator {
   public:
    ViewLeavesStackWatch(Engyn::Ref<UIStackController> stack, Engyn::Ref<UIViewController> view,
                         std::function<void()> action)
        : _stack(std::move(stack)), _view(std::move(view)), _action(std::move(action)) {}

    bool MoveNext() override {
      if (_ended) return false;
      if (!_started) {
        _started = true;
        _missing = false;
      } else if (_missing) {
        _ended = true;
        if (_action) _action();
        return false;
      }
      _missing = !Holds();
      return true;
    }
    const Engyn::YieldValue& Current() const override { return _current; }
    void Reset() override { throw Engyn::NotSupportedError("Specified method is not supported."); }

   private:
    bool Holds() const {
      if (!_stack || _view.IsPlainNull()) return false;
      const auto& nodes = _stack->Stack();
      for (size_t i = nodes.size(); i-- > 0;)
        if (nodes[i] && nodes[i]->Controller.Get() == _view.Get()) return true;
      return false;
    }

    Engyn::Ref<UIStackController> _stack;
    Engyn::Ref<UIViewController> _view;
    std::function<void()> _action;
    Engyn::YieldValue _current;  // the next frame
    bool _started = false;
    bool _missing = false;
    bool _ended = false;
  };
};
