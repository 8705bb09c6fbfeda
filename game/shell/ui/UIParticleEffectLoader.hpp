#pragma once
#include <string>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Keeps the effect UIParticleEffect made last on its object.
class UIParticleEffectLoader : public Engyn::Behaviour {
  ENGYN_TYPE(UIParticleEffectLoader, (Engyn::Behaviour))
 public:
  const Engyn::Ref<Engyn::SceneObject>& LastEffect() const { return _lastEffect; }
  void SetLastEffect(Engyn::Ref<Engyn::SceneObject> effect) { _lastEffect = std::move(effect); }

 private:
  Engyn::Ref<Engyn::SceneObject> _lastEffect;
};

// Effect templates of the built-in resources shown under an object.
class UIParticleEffect {
 public:
  // Destroys the effect made last on the object, then loads the template asynchronously and,
  // once loaded, makes it under the object (drawn in its sorting order). A second Load before
  // the first ends does not stop it: both are made, the later remembered. A resource that is no
  // template makes nothing (logged).
  static void Load(const std::string& path, Engyn::SceneObject& obj);
  static void DestroyParticle(Engyn::SceneObject& obj);
};
