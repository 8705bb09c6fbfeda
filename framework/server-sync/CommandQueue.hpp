#pragma once
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IConnectivityChecker.hpp"
#include "framework/server-sync/CommandQueueParts.hpp"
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
                     public Connectivity::IConnectivityChecker,
                     public CommandQueueWire {
 public:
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
  void SetCommandReceiver(std::shared_ptr<ICommandReceiver> receiver) {
    _peers.Receiver = std::move(receiver);
  }
  bool HasCommandReceiver() const { return static_cast<bool>(_peers.Receiver); }
  void SetEventTracker(std::shared_ptr<IEventTracker> tracker) { _peers.Tracker = std::move(tracker); }
  // For a watcher that holds the queue itself (as its connectivity checker): kept weakly, so the
  // two do not keep each other alive.
  void SetSessionWatcher(const std::shared_ptr<Connectivity::ISessionWatcher>& watcher) {
    _peers.SessionWatcher.reset();
    _peers.SessionWatcherWeak = watcher;
  }
  // Unhooks from the old events and hooks to the new.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);

  // ICommandQueue
  CommandQueueErrorEvent& GeneralError() override { return _hooks.GeneralError; }
  void Stop() override;
  void SetAutoSync(SyncDelegate sync) override { _hooks.AutoSync = std::move(sync); }
  bool AutoSyncEnabled() const override { return _hooks.AutoSyncEnabled; }
  void SetAutoSyncEnabled(bool enabled) override { _hooks.AutoSyncEnabled = enabled; }
  int32_t SendInterval() const override { return SendIntervalSeconds; }
  void Send(std::function<void()> finish) override;
  void Flush(std::function<void()> callback) override;
  void Dispose() override;

  void Flush(Packet::FinishDelegate callback);
  const SyncDelegate& AutoSync() const { return _hooks.AutoSync; }
  CommandErrorEvent& CommandError() override { return _hooks.CommandError; }
  CommandResponseEvent& CommandResponse() override { return _hooks.CommandResponse; }
  Engyn::Event<Network::HttpResponse&>& ResponseReceive() { return _hooks.ResponseReceive; }
  bool Synced() const { return _timing.Synced; }
  bool Running() const { return _timing.Running; }

  // An InvalidOperationError (LoginEndpointNotAssignedText) without a login endpoint.
  void Start();
  void Reset();
  void Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback = nullptr) override;
  int32_t Remove(const Packet::FilterDelegate& filter);

  // IUpdateable: the scheduled send.
  void Update() override;
  // IConnectivityChecker
  Engyn::Event<Connectivity::ConnectivityStatus>& ConnectivityChange() override {
    return _hooks.ConnectivityChange;
  }
  void TryRestoreConnectivity() override { Send(nullptr); }

  static Utils::DateTime CurrentTime();
  static int64_t CurrentTimestamp();
  int64_t SyncTimestamp() const { return static_cast<int64_t>(_timing.SyncTime); }
  Utils::DateTime SyncTime() const;
  float CurrentTimeout() const { return _timing.CurrentTimeout; }
  // The content hash of a state, as the auto-sync compares it.
  static uint64_t StateHash(const Attributes::AttrPtr<Attributes::Attr>& state);
  // Reads one answer for the sent packets, as an answer to a request does (for fuzzing and tools).
  void ProcessAnswer(Network::HttpResponse& response);
  size_t SentPacketCount() const { return _packets.Sent.size(); }
  size_t PendingAckCount() const { return _packets.PendingAcks.size(); }
  const std::shared_ptr<Packet>& OpenPacket() const { return _packets.Open; }

 private:
  friend class CommandQueueAnswers;
  friend class CommandQueueSyncs;
  friend class CommandQueueReports;
  friend class CommandQueueAppHooks;
  struct Flight;

  std::shared_ptr<Packet> PrepareNextPacket(bool withPing);
  void SendUpdate();
  void DoSend(const std::shared_ptr<Packet>& packet, std::function<void()> followUp);
  void EndSend();
  // Runs `fn`; a throw is reported as an Exception error and the caller goes on.
  template <class F>
  void Guarded(F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      _reports.ReportException(e);
    }
  }
  void TrimWaitingEvents();
  static double Now();

  // The services the queue talks to. Weak: the login service that is the endpoint holds this queue.
  struct Peers {
    std::weak_ptr<Login::ILoginEndpoint> LoginEndpoint;
    std::shared_ptr<Connectivity::ISessionWatcher> SessionWatcher;
    std::weak_ptr<Connectivity::ISessionWatcher> SessionWatcherWeak;
    std::shared_ptr<Network::IHttpClient> HttpClient;
    std::shared_ptr<Utils::IUpdateScheduler> Scheduler;
    std::shared_ptr<ICommandReceiver> Receiver;
    std::shared_ptr<IEventTracker> Tracker;
  };
  // What the queue hears and raises: the app events (their entries are the app hooks' part), the
  // scheduler's forwarder, the auto-sync and the queue's own events.
  struct Hooks {
    std::shared_ptr<AppEvents::IAppEvents> Events;
    std::shared_ptr<Utils::UpdateableForwarder> Forwarder;
    SyncDelegate AutoSync;
    bool AutoSyncEnabled = true;
    CommandQueueErrorEvent GeneralError;
    CommandErrorEvent CommandError;
    CommandResponseEvent CommandResponse;
    Engyn::Event<Network::HttpResponse&> ResponseReceive;
    Engyn::Event<Connectivity::ConnectivityStatus> ConnectivityChange;
  };
  // The packets: the open one, the one being sent, those sent and not answered, and the acks.
  struct Packets {
    std::shared_ptr<Packet> Open;
    bool OpenFlushed = false;
    std::shared_ptr<Packet> Sending;
    std::deque<std::shared_ptr<Packet>> Sent;
    std::vector<std::string> PendingAcks;
    std::vector<std::string> SendingAcks;
    bool SendInProgress = false;
    bool SendPending = false;
    std::vector<std::function<void()>> SendFinish;
    int32_t LastPacketId = StartPacketId;
    std::shared_ptr<Flight> InFlight;
    size_t DroppedEvents = 0;
  };
  // The clock of the sends and of the synchronisation.
  struct Timing {
    double LastSendTime = 0;
    float CurrentTimeout = 60;
    bool Synced = true;
    double SyncTime = 0;
    double BackgroundTime = 0;
    bool Running = false;
  };
  Peers _peers;
  Hooks _hooks;
  Packets _packets;
  Timing _timing;
  CommandQueueAnswers _answers{*this};
  CommandQueueSyncs _syncs{*this};
  CommandQueueReports _reports{*this};
  CommandQueueAppHooks _appHooks{*this};
  Liveness _life;
};

}  // namespace Lanternfold::ServerSync
