#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// The installer of the piggy bank: its configuration, its player section, its schedule and its
// manager (also the feature's status and a listener of finished boards), all made at
// initialisation so that they listen before the first game load.
class PiggyBankInstaller : public Lanternfold::Dependency::SubInstaller,
                           public Lanternfold::Dependency::IInitializable,
                           public std::enable_shared_from_this<PiggyBankInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
};
