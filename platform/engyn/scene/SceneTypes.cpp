/*
 * Enters the scene types in the registry: the object, component and behaviour base types as plain
 * types, and the six concrete component classes through RegisterComponent.
 */
#include "platform/engyn/scene/SceneTypes.hpp"

#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Renderer.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/TrailRenderer.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

void RegisterSceneTypes(TypeRegistry& r) {
  RegisterType<EngineObject>(r, "engyn");
  RegisterType<SceneObject>(r, "engyn");
  RegisterType<Component>(r, "engyn");
  RegisterType<Behaviour>(r, "engyn");
  // Component and Behaviour above stay plain types; SceneObject::AddComponent by TypeInfo accepts
  // registered components only, so a new built-in component class belongs in this group.
  RegisterComponent<Transform>(r, 0, "engyn");
  RegisterComponent<RectTransform>(r, 0, "engyn");
  RegisterComponent<Camera>(r, 0, "engyn");
  RegisterComponent<Renderer>(r, 0, "engyn");
  RegisterComponent<ParticleSystem>(r, 0, "engyn");
  RegisterComponent<TrailRenderer>(r, 0, "engyn");
}

}  // namespace Engyn
