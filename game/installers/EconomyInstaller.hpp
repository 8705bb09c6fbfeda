#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// Binds the economy: its manager, the parsers of prices and rewards, and the factory of store
// purchases, which buys through the store's purchase service.
class EconomyInstaller : public Lanternfold::Dependency::SubInstaller,
                         public Lanternfold::Dependency::IInitializable,
                         public std::enable_shared_from_this<EconomyInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  // Keeps the container for the purchase delegate.
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override {
    _container = &container;
  }

 private:
  Lanternfold::Dependency::IResolutionContainer* _container = nullptr;
};
