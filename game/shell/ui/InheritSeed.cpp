/*
 * Restarts the object's own particle system so that it draws a seed, then stops, reseeds and
 * replays the whole group; without an own system nothing happens.
 */
#include "game/shell/ui/InheritSeed.hpp"

#include <cstdint>

#include "platform/engyn/scene/SceneObject.hpp"

void InheritSeed::Awake() {
  auto own = GetSceneObject().GetComponent<Engyn::ParticleSystem>();
  if (!own) return;
  own->Stop();
  own->SetAutoRandomSeed(true);
  own->Play();
  // Read after Play, which draws the automatic seed.
  const uint32_t seed = own->RandomSeed();
  _particleSystems = GetSceneObject().GetComponentsInChildren<Engyn::ParticleSystem>(true);
  for (const auto& system : _particleSystems) {
    system->Stop();
    // An automatic seed would draw a new one at Play.
    system->SetAutoRandomSeed(false);
    system->SetRandomSeed(seed);
    system->Play();
  }
}
