#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the piggy bank: for now only the keeper of its player section.
class PiggyBankInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
