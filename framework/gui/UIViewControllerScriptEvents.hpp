#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
}

namespace Lanternfold::GUIControl {

// The view-controller moments the GUI bridge hands to the typed event processor.
struct UIViewControllerAwakeEvent : Engyn::Object {
  Engyn::Ref<UIViewController> Controller;
};

struct UIViewControllerStateChangeEvent : Engyn::Object {
  Engyn::Ref<UIViewController> Controller;
  UIViewController::ViewState State = UIViewController::ViewState::Initial;
};

struct UIViewControllerInstantiateEvent : Engyn::Object {
  Engyn::Ref<UIViewController> Controller;
  Engyn::Ref<Engyn::SceneObject> Object;
};

}  // namespace Lanternfold::GUIControl
