/*
 * Registers the spinning wheel's manager and its tracking as single objects, each also reachable
 * through its interface by lookup. Nothing is resolved here, so both are made when something first
 * asks for them.
 */
#include "game/installers/SpinningWheelInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/store/SpinningWheelManager.hpp"
#include "game/store/SpinningWheelTrackingManager.hpp"

void SpinningWheelInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<SpinningWheelManager>().ToSingle<SpinningWheelManager>();
  container.Bind<ISpinningWheelManager>().ToLookup<SpinningWheelManager>();
  container.Bind<SpinningWheelTrackingManager>().ToSingle<SpinningWheelTrackingManager>();
  container.Bind<ISpinningWheelTrackingManager>().ToLookup<SpinningWheelTrackingManager>();
}
