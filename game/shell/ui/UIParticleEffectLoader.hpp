#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Keeps the effect UIParticleEffect made last on its object.
class UIParticleEffectLoader : public Engyn::Behaviour {
  ENGYN_TYPE(UIParticleEffectLoader, (Engyn::Behaviour))
 public:
  const Engyn::Ref<Engyn::SceneObject>& LastEffect() const { return _lastEffect; }
  void SetLastEffect(Engyn::Ref<Engyn::SceneObject> effect) { _lastEffect = std::move(effect); }

  // The effects Show made, by path: the one shown last is active, the others kept disabled.
  // True when `path` had one (now the active one).
  bool ShowKept(const std::string& path);
  void Keep(const std::string& path, const Engyn::Ref<Engyn::SceneObject>& effect);
  bool Loading(const std::string& path) const;
  void SetLoading(const std::string& path, bool loading);

 private:
  Engyn::Ref<Engyn::SceneObject> _lastEffect;
  std::vector<std::pair<std::string, Engyn::Ref<Engyn::SceneObject>>> _kept;
  std::vector<std::string> _loading;
  std::string _shown;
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
  // The effect of `path` shown under the object, the others Show made there disabled: one made
  // by an earlier Show is enabled again (an effect shown over and over, as a map's world
  // background, is made once), else it is loaded as Load does and kept.
  static void Show(const std::string& path, Engyn::SceneObject& obj);
};
