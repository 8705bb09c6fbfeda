/*
 * Turns the description into real objects: Fill applies the settings and recurses into the
 * children, and Spawn places the finished template.
 */
#include "platform/engyn/headless/SceneBuilder.hpp"

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

void SceneBuilder::Fill(SceneObject& o) const {
  o.SetActive(_active);
  o.SetLayer(_layer);
  if (!_tag.empty()) o.SetTag(_tag);
  o.GetTransform().SetLocalPosition(_position);
  // Components are added in the order of the Add calls and before the children exist, so a setup
  // function cannot find a child yet.
  for (const auto& add : _components) add(o);
  for (const auto& child : _children) child.Fill(*SceneObject::Create(child._name, o.GetTransform()));
}

Ref<SceneObject> SceneBuilder::Template() const {
  Ref<SceneObject> root = SceneObject::CreateTemplate(_name);
  Fill(*root);
  return root;
}

Ref<SceneObject> SceneBuilder::Spawn(Transform* parent) const {
  Ref<SceneObject> root = Template();
  if (parent) {
    root->GetTransform().SetParent(parent, false);
  } else {
    Engine& engine = Engine::Current();
    engine.PlaceInScene({root}, engine.ActiveScene());
  }
  return root;
}

}  // namespace Engyn
