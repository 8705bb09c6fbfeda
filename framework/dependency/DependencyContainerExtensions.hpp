#pragma once
#include <memory>
#include <span>

#include "framework/dependency/Binding.hpp"
#include "framework/dependency/Decorator.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DoubleListener.hpp"
#include "framework/dependency/IInstaller.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/dependency/SingleListener.hpp"

namespace Lanternfold::Dependency {

// The typed operations live on the interfaces (container.Bind<T>(), container.Resolve<T>() ...);
// this header brings in all of them.
struct DependencyContainerExtensions {
  // Installs each in order; a failing one is logged ("There was an error while installing {0}" and
  // the exception) and skipped.
  static void Install(IInstallationContainer& container,
                      std::span<const std::shared_ptr<IInstaller>> installers);
};

}  // namespace Lanternfold::Dependency
