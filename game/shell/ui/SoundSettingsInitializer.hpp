#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class PlayerModel;

// Applies the player's saved music and sound-effect switches when its scene starts.
class SoundSettingsInitializer : public Engyn::Behaviour {
  ENGYN_TYPE(SoundSettingsInitializer, (Engyn::Behaviour))
 protected:
  void Start() override;

 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SoundSettingsInitializer>& d);

 private:
  std::shared_ptr<PlayerModel> _player;
};
