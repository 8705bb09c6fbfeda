#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the avatars: nothing is bound until that feature is built.
class AvatarSystemInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
