#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// Binds the store: the catalogue as the product source, the store loader (also a restartable),
// the purchase handler, the product list and the purchase tracking, which it starts at once. The
// purchase service and the receipt check default to their offline forms; the app binds the real
// ones.
class StoreInstaller : public Lanternfold::Dependency::SubInstaller,
                       public Lanternfold::Dependency::IInitializable,
                       public std::enable_shared_from_this<StoreInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
};
