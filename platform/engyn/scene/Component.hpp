#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

namespace detail {
class Cloner;
}

class SceneObject;
class Transform;
class Engine;
struct ComponentClass;

// A part of a scene object. Made only by AddComponent / Instantiate; the object owns it.
class Component : public EngineObject {
  ENGYN_TYPE(Component, (EngineObject))
 public:
  Component() = default;
  ~Component() override;

  // The scene object's name (a component has none of its own).
  const std::string& Name() const override;
  void SetName(std::string name) override;

  // The owning object; throws DestroyedObjectError once this component is destroyed.
  SceneObject& GetSceneObject() const;
  Transform& GetTransform() const;
  const ComponentClass& Class() const { return *_class; }
  // Walks this component's serialized fields (those its class lists in Fields) with any visitor.
  void VisitFields(FieldVisitor& visitor);

  // Shortcuts to the owning object's lookups.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  template <class V>
  void Fields(V&) {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class Transform;
  friend class detail::Cloner;
  friend class Behaviour;
  SceneObject* _object = nullptr;  // cleared when the object lets go of this component
  const ComponentClass* _class = nullptr;
};

}  // namespace Engyn

#include "platform/engyn/scene/SceneObject.hpp"
