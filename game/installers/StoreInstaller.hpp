#pragma once
#include <memory>

#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/SubInstaller.hpp"

// Binds the store: the catalogue as the product source, the store loader (also a restartable),
// the purchase handler, the product list and the purchase tracking. The purchase service and the
// receipt check default to their offline forms; the app binds the real ones.
class StoreInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;

 private:
  // With the loader, at the main menu: the service and its queue and connectivity are made then,
  // once the login's services exist. Made during the installers' set-up they would reach the
  // connectivity service before its own start and fail the start-up.
  static void SetUpStore(Lanternfold::Dependency::IResolutionContainer& container);
};
