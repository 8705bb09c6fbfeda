/*
 * Passes component lookups on to GameObjectExtension, starting from the scene object that owns the
 * given component, so a script can search without fetching its object first.
 */
#pragma once
#include <vector>

#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "platform/engyn/scene/Component.hpp"

namespace Lanternfold::Base {

// GameObjectExtension's lookups, reached from a component (on its scene object).
class SceneletExtensions {
 public:
  template <class T>
  static Engyn::Ref<T> GetInterfaceComponent(const Engyn::Component& c) {
    return GameObjectExtension::GetInterfaceComponent<T>(c.GetSceneObject());
  }
  // The list is built per script: an object with two scripts has its T listed twice.
  template <class T>
  static std::vector<Engyn::Ref<T>> GetInterfaceComponentsInChildren(const Engyn::Component& c) {
    return GameObjectExtension::GetInterfaceComponentsInChildren<T>(c.GetSceneObject());
  }
  // A miss logs an error and gives an empty reference.
  template <class T>
  static Engyn::Ref<T> GetSafeComponent(const Engyn::Component& c) {
    return GameObjectExtension::GetSafeComponent<T>(c.GetSceneObject());
  }
};

}  // namespace Lanternfold::Base
