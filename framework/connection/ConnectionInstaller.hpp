#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/ConnectionManagerConfig.hpp"
#include "framework/connection/IWebSocketClient.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Lanternfold::Dependency {
class IResolutionContainer;
}

namespace Lanternfold::Connection {

struct ConnectionInstallerSettings {
  // The development realtime server; every Connect replaces it with the login's endpoints.
  static constexpr const char* DefaultHost = "localhost";
  static constexpr const char* DefaultEndpoint = "ws://localhost:8002/ws";
  static constexpr const char* DefaultWAMPProtocol = "wamp.2.json";

  std::vector<std::string> Endpoints = {DefaultEndpoint};
  std::vector<std::string> Protocols = {DefaultWAMPProtocol};
  bool UseNativeWebsocketIfSupported = true;
  ConnectionManagerConfig Config;

  template <class V>
  void Fields(V& v) {
    v("Endpoints", Endpoints);
    v("Protocols", Protocols);
    v("UseNativeWebsocketIfSupported", UseNativeWebsocketIfSupported);
    v("Config", Config);
  }
};

// Binds the realtime socket client (tagged ConnectionManagerTag) and the connection manager.
class ConnectionInstaller : public Dependency::InstallerBase<ConnectionInstallerSettings> {
  ENGYN_TYPE(ConnectionInstaller, (InstallerBase))
 public:
  using SettingsData = ConnectionInstallerSettings;
  static constexpr const char* ConnectionManagerTag = "connection_manager";

  void InstallBindings(Dependency::IBindingContainer& container) override;

  // Whether the native plug-in serves the running platform.
  static bool NativeWebsocketSupported();
  // The proxy of the editor override, else the device's.
  static void SetupSocket(Dependency::IResolutionContainer& c, Network::IWebSocketClient& client);
};

}  // namespace Lanternfold::Connection
