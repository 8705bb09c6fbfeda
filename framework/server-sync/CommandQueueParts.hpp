#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/attributes/Attr.hpp"
#include "framework/base/Error.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/Packet.hpp"
#include "framework/utils/TimeSpan.hpp"

namespace Lanternfold::ServerSync {

class CommandQueue;

// The words of the "packet" exchange with the back end, the texts of the queue's errors and its
// bounds for a back end that never answers or never settles.
struct CommandQueueWire {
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

  static constexpr size_t MaxSentPackets = 64;
  static constexpr size_t MaxWaitingEvents = 2000;
  static constexpr size_t RememberedPushIds = 256;
  static constexpr size_t MaxAnswerBytes = size_t{8} << 20;
  static constexpr float MaxTimeout = 300;
};

// The parts of a queue: each holds its queue, which outlives it (the queue owns them).

// Reads the back end's answers: the packets' results, the pushes (each run once) and the acks.
class CommandQueueAnswers : CommandQueueWire {
 public:
  explicit CommandQueueAnswers(CommandQueue& queue) : _queue(queue) {}
  // An answer to the request for `packet` (none: an answer read on its own).
  void OnAnswer(const std::shared_ptr<Packet>& packet, Network::HttpResponse& response);
  // The packet reached the back end: it waits among the sent ones for its commands' answers.
  void Delivered(const std::shared_ptr<Packet>& packet);
  void DropPacket(const std::shared_ptr<Packet>& packet, const char* why);
  // The acks the last request carried are no longer pending.
  void SettleAcks();

 private:
  void ProcessResponse(const std::shared_ptr<Packet>& packet, Network::HttpResponse& response);
  void ReadAnswer(const Attributes::AttrPtr<Attributes::AttrDic>& answer);
  void ReadPush(const Attributes::AttrPtr<Attributes::AttrDic>& command);
  void SettlePacketError(const std::shared_ptr<Packet>& packet, const Base::Error& err,
                         const Attributes::AttrPtr<Attributes::Attr>& entry);

  CommandQueue& _queue;
  // The pushes already run (so a push sent again runs once) and the names nobody handles.
  std::deque<std::string> _executedIds;
  std::unordered_set<std::string> _executedSet;
  std::set<std::string> _unhandledNames;
};

// The auto-sync's record of a "sync" until the back end answers it: the remembered hash moves to a
// state only once the back end stored it, so a state refused or lost is sent again.
class CommandQueueSyncs : CommandQueueWire {
 public:
  explicit CommandQueueSyncs(CommandQueue& queue) : _queue(queue) {}
  // Adds a "sync" of the auto-sync's state when it changed, and flushes the open packet.
  void AddSyncCommand();
  void Ended(const std::string& commandId, bool stored);
  void Ended(const Packet& packet, bool stored);
  // Every "sync" dropped (waiting, in flight or unanswered): none counts as stored.
  void Clear();

 private:
  void Refresh();

  struct SyncRecord {
    uint64_t Hash = 0;
    uint64_t Seq = 0;
  };
  CommandQueue& _queue;
  uint64_t _lastAutoSyncHash = 0;
  std::unordered_map<std::string, SyncRecord> _inFlight;  // by command id
  uint64_t _seq = 0;
  uint64_t _storedHash = 0;
  uint64_t _storedSeq = 0;
};

// What the queue tells others: its errors (to the tracker and its error event) and its sync state.
class CommandQueueReports : CommandQueueWire {
 public:
  explicit CommandQueueReports(CommandQueue& queue) : _queue(queue) {}
  void NotifyError(CommandQueueErrorType type, Base::Error err, int32_t httpCode);
  void RaiseClockChange();
  void ReportException(const std::exception& e);
  void SetSynced(bool synced);

 private:
  CommandQueue& _queue;
};

// The app's events and the clock's offset as the queue hears them.
class CommandQueueAppHooks : CommandQueueWire {
 public:
  explicit CommandQueueAppHooks(CommandQueue& queue) : _queue(queue) {}
  void Hook();
  void Unhook();
  void OnOffsetChanged(Utils::TimeSpan change);

 private:
  void OnWillGoBackground();
  void OnWasOnBackground();
  void OnGameWillRestart();

  CommandQueue& _queue;
  AppEvents::AppEventsHook _willGoBackground, _gameWillRestart, _gameWasLoaded, _wasOnBackground;
};

}  // namespace Lanternfold::ServerSync
