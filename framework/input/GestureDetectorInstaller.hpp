#pragma once
#include "framework/dependency/InstallerBase.hpp"

namespace Lanternfold::GestureDetector {

// Binds the gesture detector: a component on the services root's own object, made on first
// resolve and seen as the IGestureDetector.
class GestureDetectorInstaller
    : public Dependency::InstallerBase<void, Dependency::InstallerCoreCategoryAttribute> {
  ENGYN_TYPE(GestureDetectorInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
};

}  // namespace Lanternfold::GestureDetector
