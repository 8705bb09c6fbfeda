#pragma once

namespace Lanternfold::Dependency {

class IBindingContainer;

class IInstaller {
 public:
  virtual ~IInstaller() = default;
  // Adds bindings, decorators, lookups and listeners; may install further installers.
  virtual void InstallBindings(IBindingContainer& container) = 0;
};

}  // namespace Lanternfold::Dependency
