#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/login/NetworkPing.hpp"
#include "framework/network/IConnectivityChecker.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {
class INetworkInfo;
}
namespace Lanternfold::Network {
class IHttpClient;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
}

namespace Lanternfold::Login {

class ILoginEndpoint;

// Probes the back end every Interval real seconds during an offline session: a network ping to
// the base URL's scheme and authority, or an HTTP "offline/ping" on the client that sends even
// offline. Failures never raise errors: they only make Connected false.
class ConnectivityStandalonePing : public Engyn::Object, public Connectivity::IConnectivityChecker {
 public:
  static constexpr const char* OfflinePingUri = "offline/ping";

  ConnectivityStandalonePing(std::shared_ptr<ILoginEndpoint> loginEndpoint,
                             std::shared_ptr<Hardware::INetworkInfo> networkInfo,
                             std::shared_ptr<Network::IHttpClient> unsafeHttpClient,
                             std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  ~ConnectivityStandalonePing() override;

  int32_t Interval = 10;
  int32_t Timeout = 5;
  bool UseNativePing = false;

  void Start();
  void Stop();
  void Update();
  void TryRestoreConnectivity() override { Update(); }
  bool Running() const { return _running; }
  bool Connected() const { return _connected; }
  Engyn::Event<Connectivity::ConnectivityStatus>& ConnectivityChange() override {
    return _connectivityChange;
  }

  // The scheme and authority of a base URL ("https://host:port"); empty when it does not parse.
  static std::string Target(const std::string& baseUrl);

 private:
  struct Tick;
  void SetConnected(bool connected);
  void SendNative();
  void SendHttp();
  void CollectNative();

  // Weak: the login holds the connectivity service that owns this ping.
  std::weak_ptr<ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<Hardware::INetworkInfo> _networkInfo;
  std::shared_ptr<Network::IHttpClient> _unsafeHttpClient;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Tick> _tick;       // every Interval seconds while running
  std::shared_ptr<Tick> _collector;  // every frame while a native ping is out
  NetworkPing _ping;
  std::string _host;
  bool _running = false;
  bool _connected = false;
  bool _httpInFlight = false;
  Engyn::Event<Connectivity::ConnectivityStatus> _connectivityChange;
  Liveness _life;
};

}  // namespace Lanternfold::Login
