#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// Applies the player's saved music and sound-effect switches when its scene starts.
class SoundSettingsInitializer : public Engyn::Behaviour {
  ENGYN_TYPE(SoundSettingsInitializer, (Engyn::Behaviour))
 protected:
  void Start() override;
};
