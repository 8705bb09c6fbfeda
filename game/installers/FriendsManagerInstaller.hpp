#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The friends manager (also the keeper of its player section) and the inbox refresh.
class FriendsManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
