#pragma once
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Gives the particle systems of its object and its children the random seed its own system
// draws, so the group plays as one.
class InheritSeed : public Engyn::Behaviour {
  ENGYN_TYPE(InheritSeed, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  const std::vector<Engyn::Ref<Engyn::ParticleSystem>>& ParticleSystems() const { return _particleSystems; }

 protected:
  void Awake() override;

 private:
  std::vector<Engyn::Ref<Engyn::ParticleSystem>> _particleSystems;
};
