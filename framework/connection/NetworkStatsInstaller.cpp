/*
 * Hooks the statistics wrappers into the dependency container by decorating the client and server
 * factories. When a decorated factory is resolved, the lambda receives the inner factory, builds
 * the statistics factory around it and hands it to WithScheduler, which supplies the update
 * scheduler or throws. It also registers the installers of this module by type.
 */
#include "framework/connection/NetworkStatsInstaller.hpp"

#include <memory>

#include "framework/connection/ConnectionInstaller.hpp"
#include "framework/connection/GameConnectionInstaller.hpp"
#include "framework/connection/NetworkStatsClientFactory.hpp"
#include "framework/connection/NetworkStatsServerFactory.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/MissingDependencyException.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Network {

namespace {
// The factories' scheduler is required, as a member the container fills would be.
template <class TFactory>
std::shared_ptr<TFactory> WithScheduler(Dependency::IResolutionContainer& c,
                                        std::shared_ptr<TFactory> factory) {
  auto scheduler = c.Resolve<Utils::IUpdateScheduler>();
  // The wrappers themselves accept a null scheduler and would silently do no timed work, so a
  // missing one is reported here instead.
  if (!scheduler)
    throw Dependency::MissingDependencyException(Engyn::TypeOf<Utils::IUpdateScheduler>(), *factory);
  factory->SetScheduler(std::move(scheduler));
  return factory;
}
}  // namespace

// GCC 12 sees the decorators' default tag (an empty optional text) as maybe uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void NetworkStatsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // With Rebind off, both factories stay exactly as they were bound.
  if (!Settings.Rebind) return;
  // A local copy lets the lambda capture the number itself, so it does not depend on the installer
  // still existing when it runs.
  const int pingInterval = Settings.PingInterval;
  container
      .Decorate<INetworkServerFactory>(std::nullopt, Dependency::IBindingContainer::NormalBindingPriority)
      .WithMethod([](Dependency::IResolutionContainer& c, std::shared_ptr<INetworkServerFactory> inner) {
        return WithScheduler(c, std::make_shared<NetworkStatsServerFactory>(std::move(inner)));
      });
  container
      .Decorate<INetworkClientFactory>(std::nullopt, Dependency::IBindingContainer::NormalBindingPriority)
      .WithMethod([pingInterval](Dependency::IResolutionContainer& c,
                                 std::shared_ptr<INetworkClientFactory> inner) {
        // The interval reaches each client through the factory's DoCreate, which sets it after
        // construction.
        return WithScheduler(c, std::make_shared<NetworkStatsClientFactory>(std::move(inner), pingInterval));
      });
}
#pragma GCC diagnostic pop

void RegisterConnectionTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<NetworkStatsInstaller>(registry, "orlath");
  Engyn::RegisterType<Connection::ConnectionInstaller>(registry, "orlath");
  Engyn::RegisterType<GameConnectionInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::Network
