#pragma once
#include <string_view>
#include <vector>

#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

// Small operations on components, transforms and scene objects.
class ComponentExtensions {
 public:
  // Each child's parent becomes the transform, its world placement kept.
  static void AddChildren(Engyn::Transform& transform,
                          const std::vector<Engyn::Ref<Engyn::SceneObject>>& children);
  static void AddChildren(Engyn::Transform& transform,
                          const std::vector<Engyn::Ref<Engyn::Component>>& children);
  // Each direct child's world position becomes zero; with `recursive`, every descendant's.
  static void ResetChildPositions(Engyn::Transform& transform, bool recursive = false);
  // The object and all its descendants take the named layer; an unknown name changes nothing.
  static void SetLayerRecursive(Engyn::Transform& transform, std::string_view layerName);
  // One coordinate of the world position.
  static void SetX(Engyn::Transform& transform, float value);
  static void SetY(Engyn::Transform& transform, float value);
  static void SetZ(Engyn::Transform& transform, float value);
  static void SetSizeDeltaX(Engyn::RectTransform& rect, float value);
  static void SetSizeDeltaY(Engyn::RectTransform& rect, float value);

  template <class T>
  static Engyn::Ref<T> AddComponent(Engyn::Component& component) {
    return component.GetSceneObject().AddComponent<T>();
  }
  template <class T>
  static Engyn::Ref<T> GetOrAddComponent(Engyn::SceneObject& object) {
    if (Engyn::Ref<T> found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
  }
  template <class T>
  static Engyn::Ref<T> GetOrAddComponent(Engyn::Component& component) {
    return GetOrAddComponent<T>(component.GetSceneObject());
  }
  template <class T>
  static bool HasComponent(const Engyn::SceneObject& object) {
    return static_cast<bool>(object.GetComponent<T>());
  }
  template <class T>
  static bool HasComponent(const Engyn::Component& component) {
    return HasComponent<T>(component.GetSceneObject());
  }
};
