#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the social features and the duels: the duel tracking and the player's duel
// state (its "multiplayer" section).
class GameSocialInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
