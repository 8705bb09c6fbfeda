#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the social features, the duels and the tournaments' services: the duel
// tracking and the player's duel state (its "multiplayer" section), the events' tracking and the
// player's event sections.
class GameSocialInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
