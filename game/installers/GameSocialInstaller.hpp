#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the social features (friends, invites, leaderboards): nothing is bound until that feature
// is built.
class GameSocialInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
