/*
 * Wires the command queue into the container in one of two forms. With UseEmpty a local queue is
 * bound and set up alone. Otherwise the full queue is built from its services, receives its
 * settings, and is joined later to the session watcher, the event tracker and the script bridge.
 * Both forms end up behind ICommandQueue, which the disposal binding relies on.
 */
#include "framework/server-sync/ServerSyncInstaller.hpp"

#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/network/IConnectivityChecker.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/CommandReceiver.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/server-sync/LocalCommandQueue.hpp"
#include "framework/server-sync/ServerSyncBridge.hpp"
#include "framework/utils/IUpdateScheduler.hpp"

namespace Lanternfold::ServerSync {

void ServerSyncInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // The callbacks below capture this copy, not the installer, so they stay valid if the installer
  // is gone when they run.
  const SettingsData settings = Settings;
  if (settings.UseEmpty) {
    container.Bind<ICommandQueue>().ToMethod(
        [](Dependency::IResolutionContainer& c) {
          return std::make_shared<LocalCommandQueue>(c.Resolve<Utils::IUpdateScheduler>(),
                                                     c.Resolve<AppEvents::IAppEvents>());
        },
        [settings](Dependency::IResolutionContainer&, const std::shared_ptr<ICommandQueue>& queue) {
          // The cast result is used unchecked because the factory just above makes a
          // LocalCommandQueue; binding another type here would leave it null.
          auto local = std::dynamic_pointer_cast<LocalCommandQueue>(queue);
          local->SendIntervalSeconds = settings.SendInterval;
          local->PingEnabled = settings.PingEnabled;
          // Comes after the settings, so the queue already has its send interval and ping flag
          // when it initializes.
          local->Initialize();
        });
  } else {
    // The session watcher holds the queue (its connectivity checker), and the tracker is held by
    // the queue: both reach it once they exist.
    container.Bind<CommandQueue>().ToMethod(
        [](Dependency::IResolutionContainer& c) {
          // The null argument stands in for the event tracker, which the listener below supplies
          // through SetEventTracker.
          auto queue = std::make_shared<CommandQueue>(c.Resolve<Login::ILoginEndpoint>(), nullptr,
                                                      c.Resolve<Network::IHttpClient>(),
                                                      c.Resolve<Utils::IUpdateScheduler>());
          // The receiver is bound only at the end of this method; that works because the factory
          // runs on resolution, not while bindings are being declared.
          queue->SetCommandReceiver(c.Resolve<ICommandReceiver>());
          queue->SetAppEvents(c.Resolve<AppEvents::IAppEvents>());
          return queue;
        },
        [settings](Dependency::IResolutionContainer&, const std::shared_ptr<CommandQueue>& queue) {
          queue->IgnoreResponses = settings.IgnoreResponses;
          queue->SendIntervalSeconds = settings.SendInterval;
          queue->MaxOutOfSyncInterval = settings.MaxOutOfSyncInterval;
          queue->Timeout = settings.Timeout;
          queue->BackoffMultiplier = settings.BackoffMultiplier;
          queue->PingEnabled = settings.PingEnabled;
        });
    container.Listen<Connectivity::ISessionWatcher, CommandQueue>().Then(
        [](Dependency::IResolutionContainer&, const std::shared_ptr<Connectivity::ISessionWatcher>& watcher,
           const std::shared_ptr<CommandQueue>& queue) { queue->SetSessionWatcher(watcher); });
    container.Listen<IEventTracker, CommandQueue>().Then(
        [](Dependency::IResolutionContainer&, const std::shared_ptr<IEventTracker>& tracker,
           const std::shared_ptr<CommandQueue>& queue) { queue->SetEventTracker(tracker); });
    // Lookups send both interfaces to the CommandQueue binding, so the settings and listeners
    // attached to it apply whichever interface is asked for.
    container.Bind<Connectivity::IConnectivityChecker>().ToLookup<CommandQueue>();
    container.Bind<ICommandQueue>().ToLookup<CommandQueue>();
    container.Bind<ServerSyncBridge>().ToMethod(
        [](Dependency::IResolutionContainer&) { return std::make_shared<ServerSyncBridge>(); },
        [](Dependency::IResolutionContainer& c, const std::shared_ptr<ServerSyncBridge>& bridge) {
          // The bridge is created without a queue and gets it here; SetQueue also starts it
          // listening for responses.
          bridge->SetQueue(c.Resolve<ICommandQueue>());
        });
    // Bound only in this branch, so with UseEmpty this installer gives scripts no command bridge.
    container.Bind<ScriptEvents::IScriptEventsBridge>().ToLookup<ServerSyncBridge>();
  }
  // Placed after the branches because each of them binds ICommandQueue, so whichever queue was
  // chosen is the one disposed.
  container.Bind<Engyn::IDisposable>().ToLookup<ICommandQueue>();
  container.Bind<ICommandReceiver>().ToSingle<CommandReceiver>();
}

}  // namespace Lanternfold::ServerSync
