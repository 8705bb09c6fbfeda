#pragma once
#include <memory>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

// One entry of a UIStackController: the controller, its object as it was when the entry was
// made, and the entry's visibility facts.
class StackNode {
 public:
  StackNode(Engyn::Ref<UIViewController> controller, bool hideControllersBelow)
      : Controller(std::move(controller)), HideControllersBelow(hideControllersBelow) {
    if (Controller) _object = Engyn::Ref<Engyn::SceneObject>(&Controller->GetSceneObject());
  }

  Engyn::Ref<UIViewController> Controller;
  bool HideControllersBelow = true;
  bool IsDesiredToShow = true;

  const Engyn::Ref<Engyn::SceneObject>& Object() const { return _object; }

  // The node exists and both its controller and its object are alive.
  static bool IsValid(const StackNode* node) { return node && node->Controller && node->_object; }
  static bool IsValid(const std::shared_ptr<StackNode>& node) { return IsValid(node.get()); }

 private:
  Engyn::Ref<Engyn::SceneObject> _object;
};

}  // namespace Lanternfold::GUIControl
