#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/login/ILoginErrorPreprocessor.hpp"
#include "framework/network/IConnectivityChecker.hpp"
#include "framework/network/IConnectivityWatcher.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
class IRestarter;
}  // namespace Lanternfold::AppEvents

namespace Lanternfold::Login {

class ConnectivityStandalonePing;
class ConnectivityTracker;
class IUserService;

// Whether the session is online, and whether the back end answers now. A login that fails for
// lack of connection or for maintenance becomes an offline session when allowed; back from the
// background after a long enough offline session, with the back end answering, the game restarts
// so that a real login takes place.
class ConnectivityService : public Engyn::Object,
                            public Connectivity::ISessionWatcher,
                            public Connectivity::IConnectivityWatcher,
                            public ILoginErrorPreprocessor {
 public:
  static constexpr const char* FirstSessionRequiresConnectionText =
      "Connection is required for first session";

  ConnectivityService(std::shared_ptr<AppEvents::IAppEvents> appEvents,
                      std::shared_ptr<ConnectivityTracker> tracker,
                      std::shared_ptr<AppEvents::IRestarter> restarter,
                      std::shared_ptr<IUserService> userService,
                      std::shared_ptr<Connectivity::IConnectivityChecker> checker = nullptr,
                      std::shared_ptr<ConnectivityStandalonePing> ping = nullptr);
  ~ConnectivityService() override;

  std::vector<ErrorType> OfflineModeErrorTypes;
  bool AllowOfflineSession = false;
  bool AllowFirstSessionOffline = false;
  int64_t OfflineSessionTimeout = 120;

  // Registers on the app events and follows the checker and the ping.
  void Start();

  Engyn::Event<Connectivity::SessionMode>& SessionChange() override { return _sessionChange; }
  Connectivity::SessionMode Session() const override { return _session; }
  void SetSession(Connectivity::SessionMode mode);
  Engyn::Event<Connectivity::ConnectivityStatus>& ConnectivityChange() override {
    return _connectivityChange;
  }
  Connectivity::ConnectivityStatus Connectivity() const override { return _connectivity; }
  void SetConnectivity(Connectivity::ConnectivityStatus status);
  // Seconds since the game last finished loading, while offline; 0 online.
  float OfflineSessionDuration() const;

  void RestartIfNeeded() override;
  void Reconnect() override;
  void Reset() override;
  void ProcessError(ErrorType& type, std::optional<Base::Error>& err) override;

  const std::shared_ptr<ConnectivityStandalonePing>& StandalonePing() const { return _standalonePing; }

 private:
  void StartOfflineSession(ErrorType type);
  void OnCheckerChange(Connectivity::ConnectivityStatus status);

  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<ConnectivityTracker> _tracker;
  std::shared_ptr<AppEvents::IRestarter> _restarter;
  std::shared_ptr<IUserService> _userService;
  std::shared_ptr<Connectivity::IConnectivityChecker> _checker;
  std::shared_ptr<ConnectivityStandalonePing> _standalonePing;
  Connectivity::SessionMode _session = Connectivity::SessionMode::Online;
  Connectivity::ConnectivityStatus _connectivity = Connectivity::ConnectivityStatus::Connected;
  int64_t _startTimestamp = 0;
  Engyn::Event<Connectivity::SessionMode> _sessionChange;
  Engyn::Event<Connectivity::ConnectivityStatus> _connectivityChange;
  Engyn::Subscription _checkerSubscription;
  Engyn::Subscription _pingSubscription;
  AppEvents::AppEventsHook _loadedHook, _foregroundHook, _restartHook;
  bool _started = false;
  Liveness _life;
};

}  // namespace Lanternfold::Login
