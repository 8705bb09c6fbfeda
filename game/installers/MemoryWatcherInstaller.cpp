/*
 * Binds one memory watcher and binds the installer itself as an initializable. When the
 * container's initializables are run, Initialize resolves the watcher.
 */
#include "game/installers/MemoryWatcherInstaller.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/MemoryWatcher.hpp"

using namespace Lanternfold;

void MemoryWatcherInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Installed as a shared object (SubInstallers are); the binding keeps it.
  container.Bind<Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Dependency::IInitializable>(shared_from_this()));
  container.Bind<MemoryWatcher>().ToSingle<MemoryWatcher>();
}

void MemoryWatcherInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // The result is dropped on purpose: this resolve is made only to have the watcher constructed
  // now, not when something else first asks for it.
  container.Resolve<MemoryWatcher>();
}
