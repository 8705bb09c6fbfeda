#include "framework/server-sync/ServerEventsInstaller.hpp"

#include <memory>
#include <string>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/server-sync/EmptyEventTracker.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/LanternfoldEventTracker.hpp"
#include "framework/server-sync/ServerEventsBridge.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

namespace {
// Gives the tracker its clients and login endpoint, then starts it, at initialisation (the
// installer may be gone by then). The login service that is the endpoint, and the session watcher
// behind the default client, resolve the tracker when they are made, so the tracker's own factory
// cannot ask for them.
class Starter final : public Engyn::Object, public Dependency::IInitializable {
 public:
  explicit Starter(bool autoStart) : _autoStart(autoStart) {}
  void Initialize(Dependency::IResolutionContainer& container) override {
    auto tracker = container.Resolve<IEventTracker>();
    if (auto backend = std::dynamic_pointer_cast<LanternfoldEventTracker>(tracker)) {
      backend->SetHttpClient(container.Resolve<Network::IHttpClient>());
      backend->SetUnsafeHttpClient(container.Resolve<Network::IHttpClient>(std::string("unsafe")));
      backend->SetLoginEndpoint(container.Resolve<Login::ILoginEndpoint>());
    }
    if (_autoStart && tracker) tracker->Start();
  }

 private:
  bool _autoStart;
};
}  // namespace

void ServerEventsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  const SettingsData settings = Settings;
  if (settings.UseEmpty) {
    container.Bind<IEventTracker>().ToSingle<EmptyEventTracker>();
  } else {
    container.Bind<LanternfoldEventTracker>().ToMethod(
        [](Dependency::IResolutionContainer& c) {
          auto tracker = std::make_shared<LanternfoldEventTracker>(
              c.Resolve<Utils::IUpdateScheduler>(), nullptr, c.Resolve<Hardware::IDeviceInfo>(), nullptr,
              c.Resolve<Login::IUserService>());
          tracker->SetAppEvents(c.Resolve<AppEvents::IAppEvents>());
          return tracker;
        },
        [settings](Dependency::IResolutionContainer&,
                   const std::shared_ptr<LanternfoldEventTracker>& tracker) {
          tracker->Timeout = settings.Timeout;
          tracker->MaxOutOfSyncInterval = settings.MaxOutOfSyncInterval;
          tracker->SendInterval = settings.SendInterval;
        });
    // The queue tracks through the tracker too: each hears of the other once both exist, and
    // game events wait in the tracker's list until then.
    container.Listen<LanternfoldEventTracker, ICommandQueue>().Then(
        [](Dependency::IResolutionContainer&, const std::shared_ptr<LanternfoldEventTracker>& tracker,
           const std::shared_ptr<ICommandQueue>& queue) { tracker->SetCommandQueue(queue); });
    container.Bind<IEventTracker>().ToLookup<LanternfoldEventTracker>();
    container.Bind<ServerEventsBridge>().ToMethod([](Dependency::IResolutionContainer& c) {
      return std::make_shared<ServerEventsBridge>(c.Resolve<IEventTracker>());
    });
    container.Bind<ScriptEvents::IScriptEventsBridge>().ToLookup<ServerEventsBridge>();
  }
  container.Bind<Engyn::IDisposable>().ToLookup<IEventTracker>();
  container.Bind<Dependency::IInitializable>().ToInstance(std::make_shared<Starter>(settings.AutoStart));
}

}  // namespace Lanternfold::ServerSync
