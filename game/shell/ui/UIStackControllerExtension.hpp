#pragma once
#include <functional>

#include "framework/gui/UIStackController.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// The stack operations the game's screens use: a copy of a view template, set up before the
// stack sees it.
class UIStackControllerExtension {
 public:
  template <class T>
  using Setup = std::function<void(T&)>;

  // Copies the template, runs the set-up on the new controller and pushes it.
  template <class T>
  static Engyn::Ref<T> InstantiateAndPushView(Lanternfold::GUIControl::UIStackController& stack,
                                              const Engyn::Ref<T>& viewTemplate, const Setup<T>& setup,
                                              bool hideControllersBelow = true) {
    Engyn::Ref<T> controller = Engyn::Instantiate(viewTemplate);
    if (setup) setup(*controller);
    stack.Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(controller), hideControllersBelow);
    return controller;
  }

  // Copies the template, runs the set-up on the new controller and puts it in the top's place.
  template <class T>
  static Engyn::Ref<T> InstantiateAndSwitchTopView(Lanternfold::GUIControl::UIStackController& stack,
                                                   const Engyn::Ref<T>& viewTemplate, const Setup<T>& setup) {
    Engyn::Ref<T> controller = Engyn::Instantiate(viewTemplate);
    if (setup) setup(*controller);
    stack.Replace(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(controller));
    return controller;
  }

  // The lowest stacked controller of the type (subtypes count); false when there is none.
  template <class T>
  [[nodiscard]] static bool TryGetStackedController(const Lanternfold::GUIControl::UIStackController& stack,
                                                    Engyn::Ref<T>& controller) {
    for (const auto& node : stack.Stack()) {
      if (!node || !node->Controller) continue;
      if (dynamic_cast<T*>(node->Controller.Get())) {
        controller = Engyn::RefCast<T>(node->Controller);
        return true;
      }
    }
    controller = {};
    return false;
  }

  // The stack that holds the controller; else the screen stack of the loaded scenes; else none.
  static Engyn::Ref<Lanternfold::GUIControl::UIStackController> StackOf(
      const Lanternfold::GUIControl::UIViewController& controller) {
    using Lanternfold::GUIControl::UIStackController;
    for (const auto& stack : Engyn::SceneObject::FindComponents<UIStackController>())
      for (const auto& node : stack->Stack())
        if (node && node->Controller.Get() == &controller) return stack;
    return Engyn::SceneObject::FindFirstComponent<Lanternfold::GUIControl::ScreensController>();
  }
};
