#include "framework/input/GestureDetectorInstaller.hpp"

#include "framework/dependency/EngynComponentBinding.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/input/EngynGestureDetector.hpp"

namespace Lanternfold::GestureDetector {

void GestureDetectorInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  Dependency::EngynDependencyContainerExtensions::BindEngynComponent<EngynGestureDetector>(container);
  container.Bind<IGestureDetector>().ToLookup<EngynGestureDetector>();
}

}  // namespace Lanternfold::GestureDetector
