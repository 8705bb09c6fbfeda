#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the social features (friends, invites, leaderboards) and of the tournaments'
// services: the events' tracking and the player's event sections.
class GameSocialInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
