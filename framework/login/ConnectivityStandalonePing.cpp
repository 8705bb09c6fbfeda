/*
 * Probes whether the back end can be reached and raises an event when the answer changes. Start
 * derives the host from the login endpoint and schedules a periodic tick, which calls Update.
 * Update either settles the answer from the device's network state or sends a native or HTTP
 * probe. A native result is polled by a second scheduled tick, an HTTP result arrives in a
 * callback, and both end in SetConnected.
 */
#include "framework/login/ConnectivityStandalonePing.hpp"

#include "framework/base/Log.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/utils/IUpdateScheduler.hpp"

namespace Lanternfold::Login {

namespace {
constexpr const char* Tag = "ConnectivityPing";
}

// The scheduler holds these objects instead of the ping itself. One class serves both schedules:
// collects picks whether a tick starts a probe or polls for a native result.
struct ConnectivityStandalonePing::Tick : Utils::IUpdateable {
  ConnectivityStandalonePing* owner = nullptr;
  bool collects = false;
  void Update() override {
    if (!owner) return;
    if (collects)
      owner->CollectNative();
    else
      owner->Update();
  }
};

ConnectivityStandalonePing::ConnectivityStandalonePing(std::shared_ptr<ILoginEndpoint> loginEndpoint,
                                                       std::shared_ptr<Hardware::INetworkInfo> networkInfo,
                                                       std::shared_ptr<Network::IHttpClient> unsafeHttpClient,
                                                       std::shared_ptr<Utils::IUpdateScheduler> scheduler)
    : _loginEndpoint(std::move(loginEndpoint)),
      _networkInfo(std::move(networkInfo)),
      _unsafeHttpClient(std::move(unsafeHttpClient)),
      _scheduler(std::move(scheduler)),
      _tick(std::make_shared<Tick>()),
      _collector(std::make_shared<Tick>()) {
  _tick->owner = this;
  _collector->owner = this;
  _collector->collects = true;
}

ConnectivityStandalonePing::~ConnectivityStandalonePing() {
  // Cleared before removal, so a tick the scheduler still holds or runs finds no owner and does
  // nothing.
  _tick->owner = nullptr;
  _collector->owner = nullptr;
  if (_scheduler) {
    _scheduler->Remove(_tick.get());
    _scheduler->Remove(_collector.get());
  }
}

std::string ConnectivityStandalonePing::Target(const std::string& baseUrl) {
  const size_t scheme = baseUrl.find("://");
  if (scheme == std::string::npos || scheme == 0) return {};
  const size_t end = baseUrl.find_first_of("/?#", scheme + 3);
  std::string target = baseUrl.substr(0, end);
  return NetworkPing::HostAndPort(target) ? target : std::string();
}

void ConnectivityStandalonePing::Start() {
  if (_running) return;
  const auto endpoint = _loginEndpoint.lock();
  const auto base = endpoint ? endpoint->BaseUrl() : std::nullopt;
  _host = base ? Target(*base) : std::string();
  if (_host.empty()) {
    if (base) Base::Log::w(Tag, "the back end's address does not parse; no ping");
    return;
  }
  // Set only once a host is known, so a Start that failed can be tried again. Interval is read
  // here; changing it later takes effect at the next Start.
  _running = true;
  if (_scheduler) _scheduler->Add(_tick, Utils::UpdateableTimeMode::RealTime, static_cast<float>(Interval));
}

void ConnectivityStandalonePing::Stop() {
  if (!_running) return;
  _running = false;
  if (_scheduler) _scheduler->Remove(_tick.get());
}

void ConnectivityStandalonePing::Update() {
  if (_networkInfo && _networkInfo->Connectivity() == Hardware::INetworkInfoStatus::NotReachable) {
    SetConnected(false);
    return;
  }
  if (UseNativePing)
    SendNative();
  else
    SendHttp();
}

void ConnectivityStandalonePing::SendNative() {
  if (_ping.InFlight()) return;  // never doubled
  // The default Timeout of 5 is passed as 5000.
  if (!_ping.Send(_host, Timeout * 1000)) {
    SetConnected(false);
    return;
  }
  if (_scheduler) _scheduler->Add(_collector, Utils::UpdateableTimeMode::RealTime, 0);
}

void ConnectivityStandalonePing::CollectNative() {
  auto outcome = _ping.Collect();
  // No outcome yet: the collector stays scheduled and asks again on its next tick.
  if (!outcome) return;
  if (_scheduler) _scheduler->Remove(_collector.get());
  SetConnected(*outcome);
}

void ConnectivityStandalonePing::SendHttp() {
  const auto endpoint = _loginEndpoint.lock();
  if (!endpoint || !_unsafeHttpClient || _httpInFlight) return;
  auto request = std::make_shared<Network::HttpRequest>();
  endpoint->SetupHttpRequest(*request, OfflinePingUri);
  // Set before Send, because a client that answers inside the call would otherwise have its reset
  // overwritten and block later probes.
  _httpInFlight = true;
  LifeGuard alive = _life.Guard();
  (void)_unsafeHttpClient->Send(request,
                                [this, alive](const std::shared_ptr<Network::HttpResponse>& response) {
                                  // The answer can come after this object is destroyed, so the
                                  // guard is checked before any member is touched.
                                  if (!alive.Alive()) return;
                                  _httpInFlight = false;
                                  SetConnected(response && !response->HasError());
                                });
}

void ConnectivityStandalonePing::SetConnected(bool connected) {
  // Only transitions are raised. Since _connected starts false, a first probe that fails raises
  // nothing.
  if (connected == _connected) return;
  _connected = connected;
  _connectivityChange.Raise(connected ? Connectivity::ConnectivityStatus::Connected
                                      : Connectivity::ConnectivityStatus::Disconnected);
}

}  // namespace Lanternfold::Login
