#pragma once
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {
class RectTransform;
}

// Placing copies of templates and live objects under a parent.
class TransformExtension {
 public:
  // A copy of `element` as an active child of `parent` at local position zero and scale 1;
  // none for a missing template. A missing parent is logged and the copy made at the root.
  template <class T>
  static Engyn::Ref<T> InstantiateElement(Engyn::Transform* parent, const Engyn::Ref<T>& element) {
    if (!element) return {};
    if (!parent) LogMissingParent();
    Engyn::Ref<T> copy = Engyn::Instantiate(element, parent, false);
    Place(copy->GetTransform());
    return copy;
  }
  template <class T>
  static Engyn::Ref<T> InstantiateElement(const Engyn::Ref<Engyn::Transform>& parent,
                                          const Engyn::Ref<T>& element) {
    return InstantiateElement(parent.Get(), element);
  }

  // Activates the object, then each parent up the tree until one is already active in the
  // hierarchy.
  static void ActivateHierarchy(Engyn::Transform& transform);

  // Gives a rectangle a fixed size about its anchor point (the anchors drawn together, so the
  // size holds whatever the parent's rectangle is).
  static void SetSize(Engyn::RectTransform& rect, Engyn::Vector2 size);
  // The size of a rectangle as laid out.
  static Engyn::Vector2 Size(const Engyn::RectTransform& rect);

 private:
  static void LogMissingParent();
  static void Place(Engyn::Transform& transform);
};
