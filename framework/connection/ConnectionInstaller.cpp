/*
 * Registers the realtime socket client and the connection manager in the dependency container. One
 * of two client types is chosen at install time and bound under its own type, with the tagged
 * socket interface and IDisposable as lookups to it. The manager's factory resolves the socket
 * through that tag, so it does not depend on which type was chosen. The factories capture copies
 * of the settings and so need nothing from the installer when they run.
 */
#include "framework/connection/ConnectionInstaller.hpp"

#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/ManagedWebSocketClient.hpp"
#include "framework/connection/WebSocketClient.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/network/EditorProxy.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Connection {

bool ConnectionInstaller::NativeWebsocketSupported() {
  return Engyn::App::Current().IsMobilePlatform();
}

void ConnectionInstaller::SetupSocket(Dependency::IResolutionContainer& c,
                                      Network::IWebSocketClient& client) {
  std::shared_ptr<Hardware::IDeviceInfo> device = c.Resolve<Hardware::IDeviceInfo>();
  // An editor proxy wins and the device is not asked. Without one, a missing device, network info
  // or device proxy leaves the client with no proxy set.
  if (std::optional<std::string> proxy = Network::EditorProxy::GetProxy()) return client.SetProxy(*proxy);
  if (!device) return;
  if (std::shared_ptr<Hardware::INetworkInfo> network = device->NetworkInfo())
    if (std::optional<std::string> proxy = network->Proxy()) client.SetProxy(*proxy);
}

template <class TClient>
static void BindSocket(Dependency::IBindingContainer& container,
                       const ConnectionInstallerSettings& settings) {
  // The proxy is set before the client is handed out, so it is in place before anyone can connect.
  container.Bind<TClient>().ToMethod([settings](Dependency::IResolutionContainer& c) {
    auto client = std::make_shared<TClient>(settings.Endpoints, settings.Protocols,
                                            c.Resolve<Utils::IUpdateScheduler>());
    ConnectionInstaller::SetupSocket(c, *client);
    return client;
  });
  container.Bind<Network::IWebSocketClient>(std::string(ConnectionInstaller::ConnectionManagerTag))
      .template ToLookup<TClient>();
  container.Bind<Engyn::IDisposable>().template ToLookup<TClient>();
}

void ConnectionInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Both conditions are needed: off mobile platforms the managed client is used even when the
  // setting asks for the native one.
  if (Settings.UseNativeWebsocketIfSupported && NativeWebsocketSupported())
    BindSocket<WebSockets::WebSocketClient>(container, Settings);
  else
    BindSocket<WebSockets::ManagedWebSocketClient>(container, Settings);
  // Copied out so that the lambda does not capture the installer; each manager made then gets a
  // config object of its own.
  const ConnectionManagerConfig config = Settings.Config;
  container.Bind<ConnectionManager>().ToMethod([config](Dependency::IResolutionContainer& c) {
    return std::make_shared<ConnectionManager>(
        c.Resolve<Network::IWebSocketClient>(std::string(ConnectionManagerTag)),
        std::make_shared<ConnectionManagerConfig>(config));
  });
  container.Bind<IConnectionManager>().ToLookup<ConnectionManager>();
  container.Bind<Engyn::IDisposable>().ToLookup<IConnectionManager>();
}

}  // namespace Lanternfold::Connection
