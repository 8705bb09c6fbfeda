#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the friends manager: for now only the keeper of its player section.
class FriendsManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
