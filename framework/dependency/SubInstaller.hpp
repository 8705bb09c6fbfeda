#pragma once
#include "framework/dependency/IInstaller.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Dependency {

// An installer made in another installer's code and handed to the container it was given:
//   void GameInstaller::InstallBindings(IBindingContainer& c) { c.Install(std::make_shared<ShopInstaller>());
//   }
// Like every installer, one per type is installed.
class SubInstaller : public Engyn::Object, public IInstaller {
 public:
  void InstallBindings(IBindingContainer& container) override = 0;
};

}  // namespace Lanternfold::Dependency
