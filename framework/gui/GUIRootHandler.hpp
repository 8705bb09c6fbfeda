#pragma once
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

// Hands the GUI root's scene object to the bindings that look under it.
class GUIRootHandler : public Engyn::Object {
 public:
  explicit GUIRootHandler(Engyn::Ref<Engyn::SceneObject> root) : GUIRoot(std::move(root)) {}
  Engyn::Ref<Engyn::SceneObject> GUIRoot;
};

}  // namespace Lanternfold::GUIControl
