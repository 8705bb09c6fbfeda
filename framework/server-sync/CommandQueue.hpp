#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IConnectivityChecker.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/Packet.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/TimeSpan.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::Network {
class IHttpClient;
class IHttpConnection;
}  // namespace Lanternfold::Network
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

namespace Lanternfold::ServerSync {

class ICommandReceiver;
class IEventTracker;

// The game's write path to the back end: commands gathered into packets, one "packet" request in
// flight at a time, answers matched by packet and command id, pushes handed to the receiver and
// acknowledged in the next request. Main thread only.
class CommandQueue : public Engyn::Object,
                     public ICommandQueue,
                     public Utils::IUpdateable,
                     public Connectivity::IConnectivityChecker {
 public:
  static constexpr const char* Uri = "packet";
  static constexpr const char* AttrKeyPackets = "packets";
  static constexpr const char* AttrKeyCommands = "commands";
  static constexpr const char* AttrKeyPush = "push";
  static constexpr const char* AttrKeyAcks = "acks";
  static constexpr const char* AttrKeyResponse = "response";
  static constexpr const char* ErrorEventName = "errors.sync";
  static constexpr const char* AttrKeyEventError = "error";
  static constexpr const char* AttrKeyEventSync = "sync";
  static constexpr const char* AttrKeyEventErrorType = "error_type";
  static constexpr const char* AttrKeyEventErrorMessage = "error_desc";
  static constexpr const char* AttrKeyEventErrorHttpCode = "error_code";
  static constexpr const char* SyncChangeEventName = "sync.change";
  static constexpr const char* AttrKeyGame = "game";
  static constexpr const char* AttrKeySynced = "synced";
  static constexpr const char* HttpParamSessionId = "session_id";
  static constexpr int32_t SessionLostErrorStatusCode = 482;
  static constexpr int32_t FutureTimeStatusCode = 472;
  static constexpr int32_t StartPacketId = 1;

  static constexpr const char* LoginEndpointNotAssignedText = "LoginEndpoint not assigned.";
  static constexpr const char* OutOfSyncText = "Too much time passed without sync.";
  static constexpr const char* InvalidJsonText = "Could not parse json response.";
  static constexpr const char* ClockChangedText = "Clock changed to the past";
  static constexpr const char* PacketDroppedText = "Packet dropped before it was answered.";
  static constexpr const char* CommandDroppedText = "Command dropped while waiting to be sent.";
  static constexpr const char* AnswerTooLargeText = "Answer too large.";

  // Bounds of what the queue keeps for a back end that never answers or never settles.
  static constexpr size_t MaxSentPackets = 64;
  static constexpr size_t MaxWaitingEvents = 2000;
  static constexpr size_t RememberedPushIds = 256;
  static constexpr size_t MaxAnswerBytes = size_t{8} << 20;
  static constexpr float MaxTimeout = 300;

  using ResponseDelegate = Engyn::Action<Network::HttpResponse&>;

  CommandQueue(std::shared_ptr<Login::ILoginEndpoint> loginEndpoint,
               std::shared_ptr<Connectivity::ISessionWatcher> sessionWatcher,
               std::shared_ptr<Network::IHttpClient> httpClient,
               std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  ~CommandQueue() override;
  CommandQueue(const CommandQueue&) = delete;
  CommandQueue& operator=(const CommandQueue&) = delete;

  // Settings (the installer's).
  int32_t SendIntervalSeconds = DefaultSendInterval;
  bool PingEnabled = true;
  float Timeout = 60;
  float BackoffMultiplier = 1.1f;
  int32_t MaxOutOfSyncInterval = 0;
  // Honoured by debug builds only: a release build always reads the answers.
  bool IgnoreResponses = false;

  // Optional dependencies.
  void SetCommandReceiver(std::shared_ptr<ICommandReceiver> receiver) { _receiver = std::move(receiver); }
  bool HasCommandReceiver() const { return static_cast<bool>(_receiver); }
  void SetEventTracker(std::shared_ptr<IEventTracker> tracker) { _tracker = std::move(tracker); }
  // For a watcher that holds the queue itself (as its connectivity checker): kept weakly, so the
  // two do not keep each other alive.
  void SetSessionWatcher(const std::shared_ptr<Connectivity::ISessionWatcher>& watcher) {
    _sessionWatcher.reset();
    _sessionWatcherWeak = watcher;
  }
  // Unhooks from the old events and hooks to the new.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);

  // ICommandQueue
  CommandQueueErrorEvent& GeneralError() override { return _generalError; }
  void Stop() override;
  void SetAutoSync(SyncDelegate sync) override { _autoSync = std::move(sync); }
  bool AutoSyncEnabled() const override { return _autoSyncEnabled; }
  void SetAutoSyncEnabled(bool enabled) override { _autoSyncEnabled = enabled; }
  int32_t SendInterval() const override { return SendIntervalSeconds; }
  void Send(std::function<void()> finish) override;
  void Flush(std::function<void()> callback) override;
  void Dispose() override;

  void Flush(Packet::FinishDelegate callback);
  const SyncDelegate& AutoSync() const { return _autoSync; }
  CommandErrorEvent& CommandError() override { return _commandError; }
  CommandResponseEvent& CommandResponse() override { return _commandResponse; }
  Engyn::Event<Network::HttpResponse&>& ResponseReceive() { return _responseReceive; }
  bool Synced() const { return _synced; }
  bool Running() const { return _running; }

  // An InvalidOperationError (LoginEndpointNotAssignedText) without a login endpoint.
  void Start();
  void Reset();
  void Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback = nullptr) override;
  int32_t Remove(const Packet::FilterDelegate& filter);

  // IUpdateable: the scheduled send.
  void Update() override;
  // IConnectivityChecker
  Engyn::Event<Connectivity::ConnectivityStatus>& ConnectivityChange() override {
    return _connectivityChange;
  }
  void TryRestoreConnectivity() override { Send(nullptr); }

  static Utils::DateTime CurrentTime();
  static int64_t CurrentTimestamp();
  int64_t SyncTimestamp() const { return static_cast<int64_t>(_syncTime); }
  Utils::DateTime SyncTime() const;
  float CurrentTimeout() const { return _currentTimeout; }
  // The content hash of a state, as the auto-sync compares it.
  static uint64_t StateHash(const Attributes::AttrPtr<Attributes::Attr>& state);
  // Reads one answer for the sent packets, as an answer to a request does (for fuzzing and tools).
  void ProcessAnswer(Network::HttpResponse& response);
  size_t SentPacketCount() const { return _sentPackets.size(); }
  size_t PendingAckCount() const { return _pendingAcks.size(); }
  const std::shared_ptr<Packet>& OpenPacket() const { return _openPacket; }

 private:
  struct Flight;

  void AddSyncCommand();
  std::shared_ptr<Packet> PrepareNextPacket(bool withPing);
  void SendUpdate();
  void DoSend(const std::shared_ptr<Packet>& packet, std::function<void()> followUp);
  void OnAnswer(const std::shared_ptr<Packet>& packet, Network::HttpResponse& response);
  void ProcessResponse(const std::shared_ptr<Packet>& packet, Network::HttpResponse& response);
  void ReadAnswer(const Attributes::AttrPtr<Attributes::AttrDic>& answer);
  void ReadPush(const Attributes::AttrPtr<Attributes::AttrDic>& command);
  void SettlePacketError(const std::shared_ptr<Packet>& packet, const Base::Error& err,
                         const Attributes::AttrPtr<Attributes::Attr>& entry);
  void Delivered(const std::shared_ptr<Packet>& packet);
  void DropPacket(const std::shared_ptr<Packet>& packet, const char* why);
  void SettleAcks();
  void EndSend();
  void SetSynced(bool synced);
  void NotifyError(CommandQueueErrorType type, Base::Error err, int32_t httpCode);
  void RaiseClockChange();
  void ReportException(const std::exception& e);
  // Runs `fn`; a throw is reported as an Exception error and the caller goes on.
  template <class F>
  void Guarded(F&& fn);
  void OnWillGoBackground();
  void OnWasOnBackground();
  void OnGameWillRestart();
  void OnOffsetChanged(Utils::TimeSpan change);
  void Hook();
  void Unhook();
  void TrimWaitingEvents();
  // The auto-sync's record of a "sync" until the back end answers it: the remembered hash moves
  // to a state only once the back end stored it, so a state refused or lost is sent again.
  void SyncEnded(const std::string& commandId, bool stored);
  void SyncsEnded(const Packet& packet, bool stored);
  void RefreshSyncHash();
  static double Now();

  // Weak: the login service that is the endpoint holds this queue.
  std::weak_ptr<Login::ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<Connectivity::ISessionWatcher> _sessionWatcher;
  std::weak_ptr<Connectivity::ISessionWatcher> _sessionWatcherWeak;
  std::shared_ptr<Network::IHttpClient> _httpClient;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<ICommandReceiver> _receiver;
  std::shared_ptr<IEventTracker> _tracker;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Utils::UpdateableForwarder> _forwarder;

  SyncDelegate _autoSync;
  bool _autoSyncEnabled = true;
  CommandQueueErrorEvent _generalError;
  CommandErrorEvent _commandError;
  CommandResponseEvent _commandResponse;
  Engyn::Event<Network::HttpResponse&> _responseReceive;
  Engyn::Event<Connectivity::ConnectivityStatus> _connectivityChange;

  std::shared_ptr<Packet> _openPacket;
  bool _openPacketFlushed = false;
  std::shared_ptr<Packet> _sendingPacket;
  std::deque<std::shared_ptr<Packet>> _sentPackets;
  std::vector<std::string> _pendingAcks;
  std::vector<std::string> _sendingAcks;
  bool _sending = false;
  bool _sendPending = false;
  std::vector<std::function<void()>> _sendFinish;
  int32_t _lastPacketId = StartPacketId;
  double _lastSendTime = 0;
  float _currentTimeout = 60;
  bool _synced = true;
  double _syncTime = 0;
  uint64_t _lastAutoSyncHash = 0;
  struct SyncRecord {
    uint64_t Hash = 0;
    uint64_t Seq = 0;
  };
  std::unordered_map<std::string, SyncRecord> _syncsInFlight;  // by command id
  uint64_t _syncSeq = 0;
  uint64_t _storedSyncHash = 0;
  uint64_t _storedSyncSeq = 0;
  double _backgroundTime = 0;
  bool _running = false;
  std::shared_ptr<Flight> _flight;
  size_t _droppedEvents = 0;
  std::deque<std::string> _executedPushIds;
  std::unordered_set<std::string> _executedPushSet;
  std::set<std::string> _unhandledPushNames;
  Liveness _life;
};

}  // namespace Lanternfold::ServerSync
