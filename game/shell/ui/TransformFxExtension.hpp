#pragma once
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

// Particle effects placed under a parent.
class TransformFxExtension {
 public:
  // A copy of the effect under the parent (keeping the template's local placement), playing;
  // destroyed after `lifeTime` seconds when that is positive, kept otherwise.
  template <class T>
  static Engyn::Ref<T> InstantiateFx(Engyn::Transform& parent, const Engyn::Ref<T>& effectTemplate,
                                     float lifeTime) {
    if (!effectTemplate) return {};
    Engyn::Ref<T> fx = Engyn::Instantiate(effectTemplate, &parent, false);
    fx->GetSceneObject().SetActive(true);
    for (auto& ps : fx->GetSceneObject().template GetComponentsInChildren<Engyn::ParticleSystem>())
      ps->Play();
    if (lifeTime > 0.f) Engyn::Destroy(&fx->GetSceneObject(), lifeTime);
    return fx;
  }
};
