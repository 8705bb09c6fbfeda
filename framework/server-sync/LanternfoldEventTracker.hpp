#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/server-sync/Event.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class AppSource;
class IAppEvents;
}  // namespace Lanternfold::AppEvents
namespace Lanternfold::Hardware {
class IDeviceInfo;
}
namespace Lanternfold::Login {
class ILoginEndpoint;
class IUserService;
}  // namespace Lanternfold::Login
namespace Lanternfold::Network {
class HttpResponse;
class IHttpClient;
}  // namespace Lanternfold::Network
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

namespace Lanternfold::ServerSync {

class ICommandQueue;

// Game events travel as "event" commands through the command queue; system events, and those
// the back end takes without a session, wait in the tracker's own list and are posted every
// SendInterval seconds: "unauthorized/track" on the "unsafe" client, then "track" once a session
// id is known. Also tracks the app's lifecycle. Main thread only.
class LanternfoldEventTracker : public Engyn::Object, public IEventTracker, public Utils::IUpdateable {
 public:
  static constexpr const char* TrackingAuthorizedUri = "track";
  static constexpr const char* TrackingUnautorizedUri = "unauthorized/track";
  static constexpr int32_t SessionLostErrorStatusCode = 482;
  static constexpr int32_t StartEventNum = 1;
  static constexpr const char* EventNameFunnel = "game.funnel";
  static constexpr const char* EventNameLevel = "game.level_up";
  static constexpr const char* EventNameGameStart = "game.start";
  static constexpr const char* EventNameGameOpen = "game.open";
  static constexpr const char* EventNameGameLoading = "game.loading";
  static constexpr const char* EventNameGameLoaded = "game.loaded";
  static constexpr const char* EventNameGameBackground = "game.background";
  static constexpr const char* EventNameGameRestart = "game.restart";
  static constexpr const char* EventNameResourceEarning = "economy.{0}_earning";
  static constexpr const char* EventNameResourceSpending = "economy.{0}_spending";

  static constexpr const char* OutOfSyncText = "Too much time passed without sync.";
  static constexpr const char* OldSessionStartText = "Tried to send authorized track ";
  static constexpr const char* OldSessionEndText = " with old session id.";
  static constexpr const char* DroppedText = "Event dropped: too many events waiting to be sent.";
  // Bounds for a back end that never settles: the list keeps the newest events (urgent ones are
  // never dropped), and one request carries a bounded batch.
  static constexpr size_t MaxPendingEvents = 2000;
  static constexpr size_t MaxBatchEvents = 200;
  // The mask of a launch parameter that carries a token.
  static constexpr const char* MaskedValue = "***";

  LanternfoldEventTracker(std::shared_ptr<Utils::IUpdateScheduler> scheduler,
                          std::shared_ptr<Network::IHttpClient> httpClient,
                          std::shared_ptr<Hardware::IDeviceInfo> deviceInfo,
                          std::shared_ptr<Login::ILoginEndpoint> loginEndpoint,
                          std::shared_ptr<Login::IUserService> userService);
  ~LanternfoldEventTracker() override;
  LanternfoldEventTracker(const LanternfoldEventTracker&) = delete;
  LanternfoldEventTracker& operator=(const LanternfoldEventTracker&) = delete;

  // Settings.
  float SendInterval = 5;
  float Timeout = 30;
  int32_t MaxOutOfSyncInterval = 0;
  std::vector<std::string> UnauthorizedEvents = {"game.start",   "game.open",   "game.background",
                                                 "game.loading", "game.loaded", "game.restart",
                                                 "errors.*"};

  // The login service that is the endpoint, and the session watcher behind the default client, track
  // through this tracker: they are made after it, so they come through these setters (the endpoint
  // kept weakly). Nothing is posted without them.
  void SetHttpClient(std::shared_ptr<Network::IHttpClient> client) { _httpClient = std::move(client); }
  void SetLoginEndpoint(const std::shared_ptr<Login::ILoginEndpoint>& endpoint) { _loginEndpoint = endpoint; }
  // Optional dependencies. The queue holds the tracker, so it is kept weakly.
  void SetUnsafeHttpClient(std::shared_ptr<Network::IHttpClient> client) {
    _unsafeHttpClient = std::move(client);
  }
  void SetCommandQueue(const std::shared_ptr<ICommandQueue>& queue) { _commandQueue = queue; }
  // Unhooks from the old events and hooks to the new.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);

  // IEventTracker
  EventDataSetupEvent& DataSetup() override { return _dataSetup; }
  EventTrackerErrorEvent& GeneralError() override { return _generalError; }
  EventTrackerWarningEvent& GeneralWarning() override { return _generalWarning; }
  void Start() override;
  void Stop() override;
  void Reset() override;
  bool Send() override;
  void TrackSystemEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                        Base::ErrorDelegate del) override;
  void TrackUrgentSystemEvent(std::string_view eventName,
                              const Attributes::AttrPtr<Attributes::AttrDic>& data,
                              Base::ErrorDelegate del) override;
  void TrackEvent(std::string_view eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                  Base::ErrorDelegate del) override;
  void TrackFunnel(const FunnelOperation& op) override;
  void TrackLevelUp(int32_t lvl, const Attributes::AttrPtr<Attributes::AttrDic>& data) override;
  void TrackResource(const ResourceOperation& op) override;
  void Dispose() override;

  // IUpdateable: the periodic send.
  void Update() override;

  bool Running() const { return _running; }
  bool Sending() const { return _sending; }
  bool Synced() const { return _synced; }
  size_t PendingCount() const { return _pending.size(); }
  const std::deque<std::shared_ptr<Event>>& Pending() const { return _pending; }
  // Whether a name goes to "unauthorized/track" (case-insensitive globs).
  bool IsUnauthorized(std::string_view name) const;
  // The "origin" of "game.open" for a launch source; token parameters masked.
  static Attributes::AttrPtr<Attributes::AttrDic> OriginOf(const AppEvents::AppSource& source);
  // A query text with the value of every parameter whose name holds "token" masked.
  static std::string MaskTokens(std::string_view query);
  // The device facts every sent event carries under "client"."mobile".
  void AddDeviceData(const Attributes::AttrPtr<Attributes::AttrDic>& data) const;
  // The body of one batch, as posted (before compression).
  Attributes::AttrPtr<Attributes::AttrDic> BatchBody(const std::vector<std::shared_ptr<Event>>& events) const;
  // Reads one answer to a batch of the events given, as an answer to a request does (for fuzzing).
  void ProcessAnswer(const std::vector<std::shared_ptr<Event>>& events, Network::HttpResponse& response,
                     const std::string& sessionId);

 private:
  struct Flight;

  void Queue(std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
             Base::ErrorDelegate del, int32_t retries);
  void SendAsCommand(std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                     Base::ErrorDelegate del);
  void SendBatch(bool auth, std::function<void()> finished);
  void EndSend();
  void UpdateSync(bool synced);
  void Trim();
  void Settle(const std::shared_ptr<Event>& event, const std::optional<Base::Error>& err);
  void Report(EventTrackerErrorType type, const Base::Error& err);
  void OnOpenedFromSource(const AppEvents::AppSource& source);
  void OnGameWasLoaded();
  void OnGameWillRestartSend();
  void Hook();
  void Unhook();
  std::optional<std::string> CurrentSessionId() const;
  static double Now();

  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Network::IHttpClient> _httpClient;
  std::shared_ptr<Network::IHttpClient> _unsafeHttpClient;
  std::shared_ptr<Hardware::IDeviceInfo> _deviceInfo;
  // Weak: the login service that is the endpoint may hold the tracker.
  std::weak_ptr<Login::ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<Login::IUserService> _userService;
  std::weak_ptr<ICommandQueue> _commandQueue;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Utils::UpdateableForwarder> _forwarder;

  EventDataSetupEvent _dataSetup;
  EventTrackerErrorEvent _generalError;
  EventTrackerWarningEvent _generalWarning;

  std::deque<std::shared_ptr<Event>> _pending;
  int32_t _lastEventNum = StartEventNum;
  bool _sending = false;
  bool _sendPending = false;
  bool _synced = true;
  double _syncTime = 0;
  bool _gameStartTracked = false;
  bool _gameLoadedTracked = false;
  bool _running = false;
  size_t _dropped = 0;
  std::shared_ptr<Flight> _authFlight;
  std::shared_ptr<Flight> _unauthFlight;
  Liveness _life;
};

}  // namespace Lanternfold::ServerSync
