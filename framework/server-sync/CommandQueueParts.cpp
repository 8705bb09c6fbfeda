/*
 * Settles what a queue has sent, using one state shared by all the parts through `_queue`. An
 * answer enters through OnAnswer, which updates the sync state and the time-out, moves the packet
 * from Sending to Sent, then matches each result to its command by packet id and command id. Every
 * way a packet can end also tells CommandQueueSyncs, which decides from it whether the auto-sync
 * state must leave again. Failures flow to NotifyError, and the app hooks start, flush or reset
 * the queue. Foreign callbacks run inside Guarded or a try block, so bookkeeping is mostly done
 * before they are called.
 */
#include "framework/server-sync/CommandQueueParts.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrUtils.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/server-sync/STCCommand.hpp"
#include "framework/server-sync/SyncCommand.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using Base::Log;
using Network::HttpResponse;
using Utils::TimeUtils;

namespace {
constexpr const char* LogTag = "CommandQueue";
}  // namespace

// The answers: results, pushes and acks.

void CommandQueueAnswers::OnAnswer(const std::shared_ptr<Packet>& packet, HttpResponse& response) {
  // Whatever a listener or callback throws, the send still ends (the caller's follow-up) and the
  // queue goes on.
  _queue.Guarded([&] { ProcessResponse(packet, response); });
}

void CommandQueueAnswers::Delivered(const std::shared_ptr<Packet>& packet) {
  if (!packet) return;
  // Sending is cleared only while it still holds this packet, so a late answer cannot drop a newer
  // one.
  if (_queue._packets.Sending == packet) _queue._packets.Sending.reset();
  if (packet->Count() == 0) {
    // Nothing to wait for: a ping or a flush of an empty packet is settled by its delivery.
    if (packet->Finished) _queue.Guarded([&] { packet->Finished(std::nullopt); });
    return;
  }
  _queue._packets.Sent.push_back(packet);
  // At most 64 packets wait here: the 65th pushes out the oldest, whose callbacks then get an
  // error. It is popped before DropPacket, so those callbacks no longer find it in the list.
  while (_queue._packets.Sent.size() > MaxSentPackets) {
    auto oldest = _queue._packets.Sent.front();
    _queue._packets.Sent.pop_front();
    DropPacket(oldest, PacketDroppedText);
  }
}

// Takes the packet out of no list itself, so the caller must have done that, as Delivered does.
// Its syncs end as not stored first, then the commands' callbacks run, then the packet's own.
void CommandQueueAnswers::DropPacket(const std::shared_ptr<Packet>& packet, const char* why) {
  _queue._syncs.Ended(*packet, false);
  const Error err(why);
  for (const auto& entry : packet->Commands())
    if (entry.Finished) _queue.Guarded([&] { entry.Finished(nullptr, err); });
  if (packet->Finished) _queue.Guarded([&] { packet->Finished(err); });
}

// Erases one pending entry per ack sent, not all equal ones. With "a" sent and pushed again
// meanwhile, PendingAcks holds "a", "a", and one stays for the next request.
void CommandQueueAnswers::SettleAcks() {
  for (const auto& id : _queue._packets.SendingAcks) {
    auto it = std::find(_queue._packets.PendingAcks.begin(), _queue._packets.PendingAcks.end(), id);
    if (it != _queue._packets.PendingAcks.end()) _queue._packets.PendingAcks.erase(it);
  }
  _queue._packets.SendingAcks.clear();
}

void CommandQueueAnswers::ProcessResponse(const std::shared_ptr<Packet>& packet, HttpResponse& response) {
  // Guarded on its own, so a listener that throws does not keep the answer from being processed.
  _queue.Guarded([&] { _queue._hooks.ResponseReceive.Raise(response); });
#ifndef NDEBUG
  // With IgnoreResponses set, any answer counts as full success: syncs are stored, and callbacks
  // get no response and no error. The packet never enters Sent, as there are no results to wait
  // for.
  if (_queue.IgnoreResponses) {
    if (packet && _queue._packets.Sending == packet) _queue._packets.Sending.reset();
    _queue._timing.CurrentTimeout =
        std::clamp(std::max(static_cast<float>(_queue.Now() - _queue._timing.LastSendTime), _queue.Timeout),
                   _queue.Timeout, std::max(_queue.Timeout, MaxTimeout));
    if (packet) {
      _queue._syncs.Ended(*packet, true);
      for (const auto& entry : packet->Commands())
        if (entry.Finished) _queue.Guarded([&] { entry.Finished(nullptr, std::nullopt); });
      if (packet->Finished) _queue.Guarded([&] { packet->Finished(std::nullopt); });
    }
    SettleAcks();
    return;
  }
#endif
  const bool synced = !response.HasRecoverableError();
  _queue._reports.SetSynced(synced);
  // SyncTime is when the state last flipped, so while out of sync it marks the first failure. With
  // an interval of 60 and a first failure at 100, a failure at 150 is silent and one at 161 is
  // reported. Zero or less turns this off.
  if (!_queue._timing.Synced && _queue.MaxOutOfSyncInterval > 0 &&
      _queue._timing.SyncTime + _queue.MaxOutOfSyncInterval < _queue.Now())
    _queue._reports.NotifyError(CommandQueueErrorType::OutOfSync, Error(OutOfSyncText), 0);

  // The time-out grows after failures but never past MaxTimeout, nor below Timeout.
  const float upper = std::max(_queue.Timeout, MaxTimeout);
  // Success sets the time-out to the time the answer took, failure multiplies the current one.
  // With a Timeout of 10 and a multiplier of 2, an answer after 14 seconds gives 14, one after 2
  // gives 10, and a failure at 14 gives 28. `upper` is never below Timeout, as std::clamp requires
  // ordered bounds.
  if (synced)
    _queue._timing.CurrentTimeout =
        std::clamp(std::max(static_cast<float>(_queue.Now() - _queue._timing.LastSendTime), _queue.Timeout),
                   _queue.Timeout, upper);
  else
    _queue._timing.CurrentTimeout =
        std::clamp(_queue._timing.CurrentTimeout * _queue.BackoffMultiplier, _queue.Timeout, upper);
  // After a recoverable error the packet stays in Sending and the acks stay pending, so neither is
  // lost.
  if (!synced) return;

  const int32_t status = response.StatusCode();
  if (response.HasError()) {
    Delivered(packet);
    // Refused as a whole: it stays unsettled until a reset, but what it saved was not stored.
    if (packet) _queue._syncs.Ended(*packet, false);
    if (status == FutureTimeStatusCode) {
      _queue._reports.NotifyError(CommandQueueErrorType::ClockChange, response.GetError(), status);
    } else if (status == SessionLostErrorStatusCode) {
      _queue._reports.NotifyError(CommandQueueErrorType::SessionLost, response.GetError(), status);
    } else {
      // Lists the commands of all packets still unanswered, not just the refused one, which
      // Delivered has already added when it had commands.
      std::string names;
      for (const auto& p : _queue._packets.Sent)
        for (const auto& entry : *p) names += entry.Command->Name() + ", ";
      _queue._reports.NotifyError(CommandQueueErrorType::HttpResponse, Error(names), status);
    }
    return;
  }

  AttrPtr<AttrDic> answer;
  std::string failure;
  try {
    const auto& body = response.Body();
    // The size is checked before parsing, so an oversized body costs no parse; exactly 8 MiB is
    // still read. A missing body or a root that is no dictionary leaves `failure` empty and is
    // reported with InvalidJsonText.
    if (body && body->size() > MaxAnswerBytes) {
      failure = AnswerTooLargeText;
    } else if (body) {
      AttrPtr<Attr> parsed = Attributes::JsonAttrParser().Parse(*body);
      if (parsed && parsed->IsDic()) answer = parsed->AsDic();
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!answer) {
    // Not delivered: nothing of it was read as answered, so it leaves again, with its id.
    _queue._reports.NotifyError(CommandQueueErrorType::InvalidJson,
                                Error(failure.empty() ? InvalidJsonText : failure), 0);
    return;
  }
  // Must come before ReadAnswer, which looks for packets in Sent only: the answer to a request
  // usually holds the results of that same packet.
  Delivered(packet);
  if (packet && Attributes::AttrUtils::GetError(answer)) _queue._syncs.Ended(*packet, false);
  ReadAnswer(answer);
}

void CommandQueueAnswers::ReadAnswer(const AttrPtr<AttrDic>& answer) {
  // An error at the top level ends the reading: no result or push is taken, and the acks stay
  // pending to be sent again.
  if (auto err = Attributes::AttrUtils::GetError(answer)) {
    _queue._reports.NotifyError(CommandQueueErrorType::ResponseJson, *err, 0);
    return;
  }
  AttrPtr<Attr> packets;
  if (answer->TryGet(AttrKeyPackets, packets) && packets && packets->IsDic()) {
    for (const auto& [key, entryNode] : *packets->AsDic()) {
      int32_t pid = 0;
      const auto* end = key.data() + key.size();
      auto [ptr, ec] = std::from_chars(key.data(), end, pid);
      // The whole key must be a number that fits: "12" gives 12, while "12a", an empty key or one
      // too large for int32_t is skipped.
      if (ec != std::errc() || ptr != end) continue;
      auto it = std::find_if(_queue._packets.Sent.begin(), _queue._packets.Sent.end(),
                             [pid](const auto& p) { return p->Id == pid; });
      if (it == _queue._packets.Sent.end()) continue;
      // Holds the packet by its own pointer, since callbacks below may change Sent and so
      // invalidate `it`.
      std::shared_ptr<Packet> packet = *it;
      const AttrPtr<AttrDic> entry = entryNode ? entryNode->AsDic() : MakeAttr<AttrDic>();
      if (auto err = Attributes::AttrUtils::GetError(entry)) {
        SettlePacketError(packet, *err, entry);
        continue;
      }
      AttrPtr<Attr> commands;
      if (entry->TryGet(AttrKeyCommands, commands) && commands && commands->IsDic()) {
        for (const auto& [cid, cmdNode] : *commands->AsDic()) {
          PackedCommand* pcmd = packet->GetCommand(cid);
          // An id answered earlier is no longer in the packet, so a repeated result does not run
          // its callback twice.
          if (!pcmd) continue;
          // A copy, because Remove takes the entry out of the packet while its command and
          // callback are still needed below.
          const PackedCommand held = *pcmd;
          packet->Remove(pcmd);
          _queue._packets.PendingAcks.emplace_back(cid);
          AttrPtr<Attr> resp;
          if (!cmdNode || !cmdNode->AsDic()->TryGet(AttrKeyResponse, resp)) resp = nullptr;
          _queue.Guarded([&] { _queue._hooks.CommandResponse.Raise(*held.Command, resp); });
          const std::optional<Error> err = Attributes::AttrUtils::GetError(resp);
          _queue._syncs.Ended(held.Command->Id(), !err);
          if (held.Finished) _queue.Guarded([&] { held.Finished(resp, err); });
          if (err) _queue.Guarded([&] { _queue._hooks.CommandError.Raise(*held.Command, *err, resp); });
        }
      }
      // A packet answered in part stays in Sent until later answers empty it. It is searched for
      // again because the callbacks may have changed the list.
      if (packet->Count() == 0) {
        auto again = std::find(_queue._packets.Sent.begin(), _queue._packets.Sent.end(), packet);
        if (again != _queue._packets.Sent.end()) _queue._packets.Sent.erase(again);
        if (packet->Finished) _queue.Guarded([&] { packet->Finished(std::nullopt); });
      }
    }
  }
  AttrPtr<Attr> push;
  if (answer->TryGet(AttrKeyPush, push) && push && push->IsDic()) {
    AttrPtr<Attr> commands;
    if (push->AsDic()->TryGet(AttrKeyCommands, commands) && commands && commands->IsDic())
      for (const auto& [key, node] : *commands->AsDic())
        if (node && node->IsDic()) ReadPush(node->AsDic());
  }
  // Comes after the pushes, so the ack of a push repeated in this answer is added before the one
  // already sent is taken off.
  SettleAcks();
}

void CommandQueueAnswers::ReadPush(const AttrPtr<AttrDic>& command) {
  std::string cid = command->GetValue(STCCommand::CommandIdKey)->ToString();
  // Delivery is at least once: a repeat of a command already run is only acknowledged again.
  if (!_executedSet.contains(cid)) {
    // Remembered before it runs, so a handler that throws is not run again on a repeat. The deque
    // keeps the order for eviction and the set answers the lookup, so both must change together;
    // the 257th id drops the oldest.
    _executedIds.push_back(cid);
    _executedSet.insert(cid);
    while (_executedIds.size() > RememberedPushIds) {
      _executedSet.erase(_executedIds.front());
      _executedIds.pop_front();
    }
    bool handled = false;
    if (_queue._peers.Receiver) {
      std::string id;
      _queue.Guarded([&] { handled = _queue._peers.Receiver->Receive(command, id); });
    }
    if (!handled) {
      const std::string name = STCCommand::getName(command);
      // The set lets each unhandled name be logged once, however often it is pushed.
      if (_unhandledNames.insert(name).second)
        Log::w(LogTag, Utils::Format("No handler for the pushed command \"{0}\"", name));
    }
  }
  // Acknowledged even when unhandled: the ack says that the push arrived, not that it ran.
  _queue._packets.PendingAcks.push_back(std::move(cid));
}

// Only commands still unanswered get the error, as those answered before were removed from the
// packet. Unlike in DropPacket, the packet's callback runs first and the commands also receive the
// error entry.
void CommandQueueAnswers::SettlePacketError(const std::shared_ptr<Packet>& packet, const Error& err,
                                            const AttrPtr<Attr>& entry) {
  auto it = std::find(_queue._packets.Sent.begin(), _queue._packets.Sent.end(), packet);
  if (it != _queue._packets.Sent.end()) _queue._packets.Sent.erase(it);
  _queue._syncs.Ended(*packet, false);
  if (packet->Finished) _queue.Guarded([&] { packet->Finished(err); });
  _queue._reports.NotifyError(CommandQueueErrorType::ResponseJson, err, 0);
  for (const auto& pcmd : packet->Commands())
    if (pcmd.Finished) _queue.Guarded([&] { pcmd.Finished(entry, err); });
}

// The auto-sync's states sent and stored.

void CommandQueueSyncs::Ended(const std::string& commandId, bool stored) {
  auto it = _inFlight.find(commandId);
  // Ids with no record are ignored, so whole packets can be passed in whatever their commands, and
  // ending one twice does no harm.
  if (it == _inFlight.end()) return;
  // Answers may come out of order: if state 3 was stored first, a later success for state 2 must
  // not bring back its older hash.
  if (stored && it->second.Seq > _storedSeq) {
    _storedHash = it->second.Hash;
    _storedSeq = it->second.Seq;
  }
  _inFlight.erase(it);
  Refresh();
}

void CommandQueueSyncs::Ended(const Packet& packet, bool stored) {
  for (const auto& entry : packet) Ended(entry.Command->Id(), stored);
}

// If state 5 is refused after state 4 was stored, the hash falls back to that of 4, so
// AddSyncCommand sees 5 as changed and sends it again.
void CommandQueueSyncs::Refresh() {
  // The newest state handed out while it may still be stored; once it cannot be, the newest
  // state the back end did store, so that anything else leaves again.
  for (const auto& [id, record] : _inFlight)
    if (record.Seq == _seq) {
      _lastAutoSyncHash = record.Hash;
      return;
    }
  _lastAutoSyncHash = _storedHash;
}

void CommandQueueSyncs::AddSyncCommand() {
  if (!_queue._hooks.AutoSyncEnabled || !_queue._hooks.AutoSync) return;
  AttrPtr<Attr> state;
  try {
    state = _queue._hooks.AutoSync();
  } catch (const std::exception& e) {
    _queue._reports.ReportException(e);
    return;
  }
  if (!state) return;
  const uint64_t hash = CommandQueue::StateHash(state);
  if (hash != _lastAutoSyncHash) {
    // Read before Add, which may swap the older "sync" for the new one and so lose its id.
    std::string replaced;
    if (_queue._packets.Open)
      for (const auto& entry : *_queue._packets.Open)
        if (entry.Command->Name() == SyncCommand::CommandName) replaced = entry.Command->Id();
    auto sync = std::make_shared<SyncCommand>(state);
    _queue.Add(sync);
    // The hash is remembered only if the command really is in the open packet; otherwise the next
    // call tries the same state again.
    if (_queue._packets.Open && _queue._packets.Open->GetCommand(sync->Id())) {
      // The unique rule took the older "sync" out of the open packet: it never leaves.
      if (!replaced.empty()) _inFlight.erase(replaced);
      _inFlight[sync->Id()] = SyncRecord{hash, ++_seq};
      _lastAutoSyncHash = hash;
    }
  }
  // Reached for an unchanged state too, so other waiting commands still leave; the early returns
  // above skip it.
  _queue.Flush(Packet::FinishDelegate());
}

void CommandQueueSyncs::Clear() {
  // With nothing in flight, Refresh falls back to the last stored hash, so a state dropped here is
  // sent again.
  _inFlight.clear();
  Refresh();
}

// The errors and the sync state, as reported.

void CommandQueueReports::SetSynced(bool synced) {
  // Only a change goes further, so SyncTime keeps the moment of the last flip and listeners hear
  // no repeats.
  if (synced == _queue._timing.Synced) return;
  _queue._timing.Synced = synced;
  _queue._timing.SyncTime = _queue.Now();
  if (_queue._peers.Tracker) {
    auto game = MakeAttr<AttrDic>();
    game->SetValue(AttrKeySynced, _queue._timing.Synced);
    auto data = MakeAttr<AttrDic>();
    data->Set(AttrKeyGame, game);
    _queue.Guarded([&] { _queue._peers.Tracker->TrackEvent(SyncChangeEventName, data, nullptr); });
  }
  const auto status = _queue._timing.Synced ? Connectivity::ConnectivityStatus::Connected
                                            : Connectivity::ConnectivityStatus::Disconnected;
  _queue.Guarded([&] { _queue._hooks.ConnectivityChange.Raise(status); });
}

void CommandQueueReports::NotifyError(CommandQueueErrorType type, Error err, int32_t httpCode) {
  // An error without a code takes its type's number, while one that brings its own keeps it.
  if (err.Code == 0) err.Code = static_cast<int32_t>(type);
  if (_queue._peers.Tracker) {
    auto sync = MakeAttr<AttrDic>();
    sync->SetValue(AttrKeyEventErrorType, static_cast<int32_t>(type));
    sync->SetValue(AttrKeyEventErrorMessage, err.Msg);
    sync->SetValue(AttrKeyEventErrorHttpCode, httpCode);
    auto error = MakeAttr<AttrDic>();
    error->Set(AttrKeyEventSync, sync);
    auto data = MakeAttr<AttrDic>();
    data->Set(AttrKeyEventError, error);
    // Caught here and only logged, since ReportException ends in this method and could loop. The
    // event below is raised even if the tracker throws.
    try {
      _queue._peers.Tracker->TrackEvent(ErrorEventName, data, nullptr);
    } catch (const std::exception& e) {
      Log::x(e);
    }
  }
  try {
    _queue._hooks.GeneralError.Raise(type, err);
  } catch (const std::exception& e) {
    // Reported through the event that threw: only the log is left.
    Log::x(e);
  }
}

void CommandQueueReports::RaiseClockChange() {
  // Raises the event directly, so the tracker is not told, unlike with NotifyError.
  try {
    _queue._hooks.GeneralError.Raise(CommandQueueErrorType::ClockChange, Error(ClockChangedText));
  } catch (const std::exception& e) {
    Log::x(e);
  }
}

void CommandQueueReports::ReportException(const std::exception& e) {
  Log::x(e);
  NotifyError(CommandQueueErrorType::Exception, Error(e.what()), 0);
}

// The app's events and the clock.

void CommandQueueAppHooks::Hook() {
  if (!_queue._hooks.Events) return;
  using AppEvents::AppEventsHook;
  using AppEvents::IAppEvents;
  LifeGuard alive = _queue._life.Guard();
  _willGoBackground = AppEventsHook(_queue._hooks.Events, &IAppEvents::WillGoBackground, -25, alive,
                                    [this] { OnWillGoBackground(); });
  _gameWillRestart = AppEventsHook(_queue._hooks.Events, &IAppEvents::GameWillRestart, -25, alive,
                                   [this] { OnGameWillRestart(); });
  _gameWasLoaded = AppEventsHook(_queue._hooks.Events, &IAppEvents::GameWasLoaded, -1000, alive, [this] {
    if (!_queue._timing.Running) _queue.Start();
  });
  _wasOnBackground = AppEventsHook(_queue._hooks.Events, &IAppEvents::WasOnBackground, 0, alive,
                                   [this] { OnWasOnBackground(); });
}

void CommandQueueAppHooks::Unhook() {
  _willGoBackground.Reset();
  _gameWillRestart.Reset();
  _gameWasLoaded.Reset();
  _wasOnBackground.Reset();
}

void CommandQueueAppHooks::OnWillGoBackground() {
  // Set even when the queue is stopped, because OnWasOnBackground compares against it either way.
  _queue._timing.BackgroundTime = _queue.Now();
  if (_queue._timing.Running) _queue.SendUpdate();
}

void CommandQueueAppHooks::OnWasOnBackground() {
  // Left at 1000 and back at 990 means the clock went back; 1000 or later raises nothing.
  if (_queue.Now() < _queue._timing.BackgroundTime) _queue._reports.RaiseClockChange();
}

void CommandQueueAppHooks::OnGameWillRestart() {
  const bool autoSync = _queue._hooks.AutoSyncEnabled;
  // While this is off AddSyncCommand returns at once, so the last send and the reset add no new
  // state. The old setting returns at the end.
  _queue._hooks.AutoSyncEnabled = false;
  if (_queue._timing.Running) {
    _queue.Stop();
    _queue.Send(nullptr);
  }
  _queue.Reset();
  _queue._hooks.AutoSyncEnabled = autoSync;
}

void CommandQueueAppHooks::OnOffsetChanged(Utils::TimeSpan change) {
  const auto seconds = static_cast<double>(TimeUtils::GetTimestamp(change));
  // Both times shift with the clock, so elapsed spans hold: sent at 100 and read at 130, a change
  // of 50 gives 150 and 180, still 30 apart.
  _queue._timing.LastSendTime += seconds;
  _queue._timing.SyncTime += seconds;
}

}  // namespace Lanternfold::ServerSync
