/*
 * Registers the connectivity tracker, the optional standalone ping and the connectivity service,
 * and lets the service answer for three interfaces. The factories receive a resolution container
 * and fetch their collaborators from it when they run, so little happens at install time beyond
 * recording bindings. Tracker and service refer to each other: the service is constructed with the
 * tracker and then handed back to it as its session watcher. The initializer bound last starts
 * both.
 */
#include "framework/login/SessionConnectivityInstaller.hpp"

#include <string>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/app-events/IRestarter.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/login/ConnectivityService.hpp"
#include "framework/login/ConnectivityStandalonePing.hpp"
#include "framework/login/ConnectivityTracker.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "framework/storage/StorageInstaller.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

namespace {

// Starts the tracker, then the service, once the container is built.
class Starter : public Engyn::Object, public Dependency::IInitializable {
 public:
  void Initialize(Dependency::IResolutionContainer& container) override {
    container.Resolve<ConnectivityTracker>()->Start();
    container.Resolve<ConnectivityService>()->Start();
  }
};

// None when nothing is bound for it.
template <class T>
std::shared_ptr<T> Optional(Dependency::IResolutionContainer& c) {
  // Adds no check of its own: it is the same Resolve call that required collaborators use, and the
  // name marks at the call site which arguments may be null.
  return c.Resolve<T>();
}

}  // namespace

void SessionConnectivityInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // The callbacks capture this copy by value, so they do not depend on the installer still
  // existing, and changes to Settings after this call do not reach them.
  const SettingsData settings = Settings;
  container.Bind<ConnectivityTracker>().ToMethod([](Dependency::IResolutionContainer& c) {
    return std::make_shared<ConnectivityTracker>(
        c.Resolve<AppEvents::IAppEvents>(), Optional<ServerSync::IEventTracker>(c),
        c.Resolve<Attributes::IAttrStorage>(std::string(Storage::StorageInstaller::VolatileTag)),
        Optional<Base::IPlayerData>(c));
  });
  if (settings.StandalonePing.Enable)
    container.Bind<ConnectivityStandalonePing>().ToMethod(
        [](Dependency::IResolutionContainer& c) {
          return std::make_shared<ConnectivityStandalonePing>(
              c.Resolve<ILoginEndpoint>(), c.Resolve<Hardware::INetworkInfo>(),
              c.Resolve<Network::IHttpClient>(std::string("unsafe")), c.Resolve<Utils::IUpdateScheduler>());
        },
        [settings](Dependency::IResolutionContainer&,
                   const std::shared_ptr<ConnectivityStandalonePing>& ping) {
          // The values arrive as fields after construction, so the constructor of the ping cannot
          // rely on them.
          ping->Interval = settings.StandalonePing.Interval;
          ping->Timeout = settings.StandalonePing.Timeout;
          ping->UseNativePing = settings.StandalonePing.UseNativePing;
        });
  // Must follow the same condition as the ping binding above: when the ping is disabled nothing is
  // bound for it here, and the service factory passes null instead of resolving it.
  const bool withPing = settings.StandalonePing.Enable;
  container.Bind<ConnectivityService>().ToMethod(
      [withPing](Dependency::IResolutionContainer& c) {
        auto tracker = c.Resolve<ConnectivityTracker>();
        auto service = std::make_shared<ConnectivityService>(
            c.Resolve<AppEvents::IAppEvents>(), tracker, c.Resolve<AppEvents::IRestarter>(),
            c.Resolve<IUserService>(), Optional<Connectivity::IConnectivityChecker>(c),
            withPing ? c.Resolve<ConnectivityStandalonePing>() : nullptr);
        // The link back can only be made here, because the tracker has to exist before the service
        // that watches the session can be constructed.
        tracker->SetSessionWatcher(service);
        return service;
      },
      [settings](Dependency::IResolutionContainer&, const std::shared_ptr<ConnectivityService>& service) {
        service->AllowOfflineSession = settings.AllowOfflineSessions;
        service->AllowFirstSessionOffline = settings.AllowFirstSessionOffline;
        service->OfflineSessionTimeout = settings.OfflineSessionTimeout;
      });
  // These lookups lead to the service binding above instead of having factories of their own, so
  // its settings and tracker link apply whichever interface is asked for. LoginService declares
  // ISessionWatcher as a required dependency and ILoginErrorPreprocessor as an optional one.
  container.Bind<Connectivity::ISessionWatcher>().ToLookup<ConnectivityService>();
  container.Bind<Connectivity::IConnectivityWatcher>().ToLookup<ConnectivityService>();
  container.Bind<ILoginErrorPreprocessor>().ToLookup<ConnectivityService>();
  // The starter can be created right away because it holds no state and takes both objects from
  // the container passed to Initialize.
  container.Bind<Dependency::IInitializable>().ToInstance(std::make_shared<Starter>());
}

}  // namespace Lanternfold::Login
