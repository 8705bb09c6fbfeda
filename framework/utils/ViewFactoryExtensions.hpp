/*
 * Lets a view be set up under a scene object or a component: both overloads pass the parent's
 * transform to the factory and return its result.
 */
#pragma once
#include "framework/utils/IViewFactory.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Utils {

struct ViewFactoryExtensions {
  template <class T>
  static bool Setup(IViewFactory<T>& factory, const T& model, Engyn::SceneObject& parent) {
    return factory.Setup(model, parent.GetTransform());
  }
  template <class T>
  static bool Setup(IViewFactory<T>& factory, const T& model, Engyn::Component& parent) {
    return factory.Setup(model, parent.GetTransform());
  }
};

}  // namespace Lanternfold::Utils
