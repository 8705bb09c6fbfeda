/*
 * Holds the session mode and the connection status and raises an event when either changes. Start
 * ties the object to app events, checker and ping. From then on a load sets the time stamp, a
 * return from the background may restart the game, and a coming restart resets both states.
 * ProcessError is the way into an offline session. Tracker, restarter, user service, checker and
 * ping may each be null, and the step that needs them is then left out.
 */
#include "framework/login/ConnectivityService.hpp"

#include <algorithm>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/app-events/IRestarter.hpp"
#include "framework/login/ConnectivityStandalonePing.hpp"
#include "framework/login/ConnectivityTracker.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Login {

namespace {}  // namespace

using Connectivity::ConnectivityStatus;
using Connectivity::SessionMode;

ConnectivityService::ConnectivityService(std::shared_ptr<AppEvents::IAppEvents> appEvents,
                                         std::shared_ptr<ConnectivityTracker> tracker,
                                         std::shared_ptr<AppEvents::IRestarter> restarter,
                                         std::shared_ptr<IUserService> userService,
                                         std::shared_ptr<Connectivity::IConnectivityChecker> checker,
                                         std::shared_ptr<ConnectivityStandalonePing> ping)
    : OfflineModeErrorTypes{ErrorType::Connection, ErrorType::MaintenanceMode},
      _appEvents(std::move(appEvents)),
      _tracker(std::move(tracker)),
      _restarter(std::move(restarter)),
      _userService(std::move(userService)),
      _checker(std::move(checker)),
      _standalonePing(std::move(ping)) {}

ConnectivityService::~ConnectivityService() = default;

void ConnectivityService::Start() {
  // A second call would subscribe the handlers again and report each change twice.
  if (_started) return;
  _started = true;
  // The handlers hold a bare this, so each carries the guard and does nothing once the service is
  // gone.
  LifeGuard alive = _life.Guard();
  using AppEvents::AppEventsHook;
  using AppEvents::IAppEvents;
  _loadedHook = AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, 0, alive,
                              [this] { _startTimestamp = Utils::TimeUtils::Timestamp(); });
  _foregroundHook =
      AppEventsHook(_appEvents, &IAppEvents::WasOnBackground, 0, alive, [this] { RestartIfNeeded(); });
  _restartHook = AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, 0, alive, [this] { Reset(); });
  if (_checker)
    _checkerSubscription = _checker->ConnectivityChange().Subscribe([this, alive](ConnectivityStatus status) {
      if (alive.Alive()) OnCheckerChange(status);
    });
  // The ping's status goes to the tracker alone; unlike the checker's it does not change the
  // connection status.
  if (_standalonePing)
    _pingSubscription =
        _standalonePing->ConnectivityChange().Subscribe([this, alive](ConnectivityStatus status) {
          if (alive.Alive() && _tracker) _tracker->ConnectivityChanged(status);
        });
}

void ConnectivityService::OnCheckerChange(ConnectivityStatus status) {
  SetConnectivity(status);
  // The tracker hears every status the checker reports, also a repeated one for which
  // SetConnectivity raises no event.
  if (_tracker) _tracker->ConnectivityChanged(status);
}

void ConnectivityService::SetSession(SessionMode mode) {
  if (mode == _session) return;
  // Stored before the event is raised, so a handler that asks Session() gets the new mode.
  _session = mode;
  _sessionChange.Raise(mode);
}

void ConnectivityService::SetConnectivity(ConnectivityStatus status) {
  if (status == _connectivity) return;
  _connectivity = status;
  _connectivityChange.Raise(status);
}

// Counted from the last load and not from the moment the session went offline: loaded at 1000 and
// asked at 1150 gives 150.
float ConnectivityService::OfflineSessionDuration() const {
  if (_session == SessionMode::Online) return 0;
  return static_cast<float>(Utils::TimeUtils::Timestamp() - _startTimestamp);
}

void ConnectivityService::RestartIfNeeded() {
  if (_session != SessionMode::Offline) return;
  // Recorded on every return while offline, also when no restart follows.
  if (_tracker) _tracker->RestartSuggested();
  // Without a ping nothing can deny the connection, so it counts as reachable.
  const bool reachable = !_standalonePing || _standalonePing->Connected();
  // Strictly longer: with the default of 120 a duration of 120 does not restart, 121 does.
  if (OfflineSessionDuration() > static_cast<float>(OfflineSessionTimeout) && reachable && _restarter)
    _restarter->RestartGame();
}

void ConnectivityService::Reconnect() {
  if (_connectivity == ConnectivityStatus::Disconnected && _checker) _checker->TryRestoreConnectivity();
}

void ConnectivityService::Reset() {
  // Goes through the setters, so listeners hear of the return to online.
  SetConnectivity(ConnectivityStatus::Connected);
  SetSession(SessionMode::Online);
  if (_standalonePing) _standalonePing->Stop();
}

// Both arguments are read and rewritten for the caller. Errors of other types, and all errors
// while offline sessions are off, pass through unchanged.
void ConnectivityService::ProcessError(ErrorType& type, std::optional<Base::Error>& err) {
  if (!AllowOfflineSession || Base::Error::IsNullOrEmpty(err)) return;
  if (std::find(OfflineModeErrorTypes.begin(), OfflineModeErrorTypes.end(), type) ==
      OfflineModeErrorTypes.end())
    return;
  // Without a user service the user counts as not registered, so only AllowFirstSessionOffline
  // opens the way.
  if (AllowFirstSessionOffline || (_userService && _userService->UserHasRegistered())) {
    // An empty error counts as none, so the caller can go on as after a good login; type keeps its
    // value for the tracker.
    err = Base::Error();
    StartOfflineSession(type);
    return;
  }
  type = ErrorType::LoginRequired;
  err = Base::Error(FirstSessionRequiresConnectionText);
}

void ConnectivityService::StartOfflineSession(ErrorType type) {
  if (_tracker) _tracker->BeginOfflineSession(type);
  if (_standalonePing) _standalonePing->Start();
  // Comes last, so that listeners to the change find the ping already started.
  SetSession(SessionMode::Offline);
}

}  // namespace Lanternfold::Login
