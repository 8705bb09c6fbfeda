#pragma once
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

// Particle effects placed under a parent.
class TransformFxExtension {
 public:
  // A copy of the effect as an element of the parent, drawn in the parent's sorting order,
  // adjusted by the parent's `IFxModifier`s in their order and playing; destroyed after
  // `lifeTime` seconds of game time when that is positive, kept otherwise.
  template <class T>
  static Engyn::Ref<T> InstantiateFx(Engyn::Transform& parent, const Engyn::Ref<T>& effectTemplate,
                                     float lifeTime = -1.f) {
    Engyn::Ref<T> fx = TransformExtension::InstantiateElement(&parent, effectTemplate);
    if (!fx) return {};
    Prepare(parent.GetSceneObject(), fx->GetSceneObject(), lifeTime);
    return fx;
  }

 private:
  static void Prepare(Engyn::SceneObject& parent, Engyn::SceneObject& fx, float lifeTime);
};
