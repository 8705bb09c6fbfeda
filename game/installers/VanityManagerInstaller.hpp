#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// The installer of the cosmetic items: their tracking, the manager (also the player's "vanity"
// section) and the feature status. Initialising it makes the manager, so that it hears the first
// configuration parse and reads the first save.
class VanityManagerInstaller : public Lanternfold::Dependency::SubInstaller,
                               public Lanternfold::Dependency::IInitializable,
                               public std::enable_shared_from_this<VanityManagerInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
};
