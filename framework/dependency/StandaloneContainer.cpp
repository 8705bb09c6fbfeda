/*
 * Collects installers and instances until a one-time initialisation, which populates the added
 * instances' members before the initializables run.
 */
#include "framework/dependency/StandaloneContainer.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Dependency {

StandaloneContainer::StandaloneContainer(CreateFunc create)
    : _container(std::make_unique<DependencyContainer>()),
      _initializables(std::make_unique<InitializableManager>(*_container)),
      _createFunc(std::move(create)) {}

void StandaloneContainer::ThrowIfInitialized() const {
  if (_initialized) throw Engyn::InvalidOperationError("Container already initialized");
}

StandaloneContainer& StandaloneContainer::Install(std::shared_ptr<IInstaller> installer) {
  ThrowIfInitialized();
  _container->Install(std::move(installer));
  return *this;
}

StandaloneContainer& StandaloneContainer::Initialize() {
  ThrowIfInitialized();
  // Set before the work starts, so if a populate step or an initializable throws, the container
  // stays closed to additions and a second Initialize throws too.
  _initialized = true;
  for (const auto& populate : _populate) populate(_instances, _createFunc);
  _initializables->Initialize();
  return *this;
}

}  // namespace Lanternfold::Dependency
