/*
 * Gathers commands in an open packet and posts one packet at a time as JSON. Add fills the open
 * packet, Flush marks it ready, and the scheduled Update or an explicit Send moves it to the
 * sending slot, from where DoSend posts it. A packet stays in that slot when it could not go out,
 * and is then tried again before newer ones. SendInProgress spans a send from its start to
 * EndSend, which also starts a send requested meanwhile. Answers, syncs, reports and app events
 * are handled by helper parts that share this state.
 */
#include "framework/server-sync/CommandQueue.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrUtils.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Hashes.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/IHttpConnection.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/server-sync/EventCommand.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/server-sync/SyncCommand.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using Base::Log;
using Network::HttpRequest;
using Network::HttpResponse;
using Utils::TimeUtils;

namespace {
constexpr const char* LogTag = "CommandQueue";
constexpr const char* OffsetChangedKey = "CommandQueue.OffsetChanged";
}  // namespace

// The request in flight: an answer to a released flight is ignored.
struct CommandQueue::Flight {
  // Stays null when the answer arrives before the client's Send has returned.
  std::shared_ptr<Network::IHttpConnection> Connection;
  bool Released = false;
};

CommandQueue::CommandQueue(std::shared_ptr<Login::ILoginEndpoint> loginEndpoint,
                           std::shared_ptr<Connectivity::ISessionWatcher> sessionWatcher,
                           std::shared_ptr<Network::IHttpClient> httpClient,
                           std::shared_ptr<Utils::IUpdateScheduler> scheduler) {
  _peers.LoginEndpoint = std::move(loginEndpoint);
  _peers.SessionWatcher = std::move(sessionWatcher);
  _peers.HttpClient = std::move(httpClient);
  _peers.Scheduler = std::move(scheduler);
  _hooks.Forwarder = std::make_shared<Utils::UpdateableForwarder>(this);
  // The handler captures a raw this, so it carries a guard and does nothing once the queue is
  // gone.
  LifeGuard alive = _life.Guard();
  TimeUtils::OffsetChanged().Add(Utils::TimeUtils::OffsetChangeDelegate::Keyed(
      this, OffsetChangedKey, [this, alive](Utils::TimeSpan change) {
        if (alive.Alive()) _appHooks.OnOffsetChanged(change);
      }));
  Reset();
}

CommandQueue::~CommandQueue() {
  _hooks.Forwarder->Detach();
  if (_timing.Running && _peers.Scheduler) _peers.Scheduler->Remove(_hooks.Forwarder.get());
  if (_packets.InFlight) {
    // Marked before the connection is let go, so a callback fired from within Release() is already
    // ignored.
    _packets.InFlight->Released = true;
    if (_packets.InFlight->Connection) _packets.InFlight->Connection->Release();
  }
  _appHooks.Unhook();
  // The lambda differs from the one added, so the entry is found by owner and key; both must equal
  // those used in the constructor.
  TimeUtils::OffsetChanged().Remove(
      Utils::TimeUtils::OffsetChangeDelegate::Keyed(this, OffsetChangedKey, [](auto) {}));
}

double CommandQueue::Now() {
  return TimeUtils::TimestampDouble();
}

Utils::DateTime CommandQueue::CurrentTime() {
  return TimeUtils::Now();
}

int64_t CommandQueue::CurrentTimestamp() {
  return TimeUtils::Timestamp();
}

Utils::DateTime CommandQueue::SyncTime() const {
  return TimeUtils::GetTime(_timing.SyncTime);
}

uint64_t CommandQueue::StateHash(const AttrPtr<Attr>& state) {
  // Over the serialized tree: 64 bits, so two different saves practically never look alike.
  return Base::Hashes::Fnv1a64(Attributes::JsonAttrSerializer().SerializeString(state));
}

void CommandQueue::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  _appHooks.Unhook();
  _hooks.Events = std::move(appEvents);
  _appHooks.Hook();
}

void CommandQueue::Start() {
  // A second Start changes nothing: the timeout and the sync time of the running queue are kept.
  if (_timing.Running) return;
  _timing.CurrentTimeout = Timeout;
  _timing.SyncTime = Now();
  _timing.Synced = true;
  if (_peers.LoginEndpoint.expired()) throw Engyn::InvalidOperationError(LoginEndpointNotAssignedText);
  if (_peers.Scheduler)
    _peers.Scheduler->Add(std::static_pointer_cast<Utils::IUpdateable>(_hooks.Forwarder),
                          Utils::UpdateableTimeMode::GameTimeUnscaled,
                          static_cast<float>(SendIntervalSeconds));
  // Set last, so a Start that throws for want of an endpoint leaves the queue stopped and can be
  // called again.
  _timing.Running = true;
}

void CommandQueue::Stop() {
  if (_peers.Scheduler) _peers.Scheduler->Remove(_hooks.Forwarder.get());
  _timing.Running = false;
}

void CommandQueue::Update() {
  SendUpdate();
}

void CommandQueue::Reset() {
  // Whatever "sync" is dropped here (waiting, in flight or unanswered) never counts as stored.
  _syncs.Clear();
  _packets.LastPacketId = StartPacketId;
  _packets.Open.reset();
  _packets.Sending.reset();
  // The followUp of a released flight never runs, so EndSend will not clear this flag; left set,
  // it would hold back each later send.
  _packets.SendInProgress = false;
  _packets.OpenFlushed = false;
  _packets.Sent.clear();
  _packets.PendingAcks.clear();
  _packets.SendingAcks.clear();
  if (_packets.InFlight) {
    _packets.InFlight->Released = true;
    if (_packets.InFlight->Connection) _packets.InFlight->Connection->Release();
    _packets.InFlight.reset();
  }
}

void CommandQueue::Dispose() {
  Stop();
  Reset();
  _hooks.AutoSync = nullptr;
  _appHooks.Unhook();
  _hooks.Events.reset();
  TimeUtils::OffsetChanged().Remove(
      Utils::TimeUtils::OffsetChangeDelegate::Keyed(this, OffsetChangedKey, [](auto) {}));
}

void CommandQueue::Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback) {
  if (!cmd) return;
  if (!_packets.Open) _packets.Open = std::make_shared<Packet>();
  // A refused command is reported as a clock change, and trimming is skipped.
  if (!_packets.Open->Add(std::move(cmd), std::move(callback))) {
    _reports.RaiseClockChange();
    return;
  }
  TrimWaitingEvents();
}

// Removes at most one event per call, which is enough because Add calls it after each command.
// With a limit of 3, a fourth event makes the count 4, the first one goes and 3 remain.
void CommandQueue::TrimWaitingEvents() {
  size_t events = 0;
  for (const auto& entry : *_packets.Open)
    if (entry.Command->Name() == EventCommand::CommandName) ++events;
  if (events <= MaxWaitingEvents) return;
  // Without a session the packet may wait for ever: the oldest events give way; saves and
  // other commands are kept.
  const PackedCommand* oldest = nullptr;
  for (const auto& entry : *_packets.Open)
    if (entry.Command->Name() == EventCommand::CommandName) {
      oldest = &entry;
      break;
    }
  // Copied before the removal, since oldest points into the packet's own entries and must not be
  // read afterwards.
  CommandResponseDelegate finished = oldest->Finished;
  _packets.Open->Remove(oldest);
  ++_packets.DroppedEvents;
  // Runs after the packet and the counter are up to date, so a callback that adds another command
  // finds a consistent queue.
  if (finished) Guarded([&] { finished(nullptr, Error(CommandDroppedText)); });
}

// Looks at the open packet only; commands already in the sending slot or sent are not touched.
// Returns 0 when there is no open packet or no filter.
int32_t CommandQueue::Remove(const Packet::FilterDelegate& filter) {
  if (!_packets.Open || !filter) return 0;
  // A "sync" taken out here never leaves: its state is not stored.
  std::vector<std::string> removed;
  const int32_t count = _packets.Open->Remove([&](const PackedCommand& entry) {
    const bool selected = filter(entry);
    if (selected) removed.push_back(entry.Command->Id());
    return selected;
  });
  // Reported after the removal has finished, so the sync part is not entered while the packet is
  // still going through its entries.
  for (const auto& id : removed) _syncs.Ended(id, false);
  return count;
}

void CommandQueue::Flush(std::function<void()> callback) {
  Packet::FinishDelegate finish;
  // The error is dropped: a plain callback runs in the same way whether the packet succeeded or
  // failed.
  if (callback) finish = [callback = std::move(callback)](const std::optional<Error>&) { callback(); };
  Flush(std::move(finish));
}

void CommandQueue::Flush(Packet::FinishDelegate callback) {
  // Flushing with nothing waiting still makes an empty packet, so there is something to send and
  // to hang the callback on.
  if (!_packets.Open) _packets.Open = std::make_shared<Packet>();
  _packets.OpenFlushed = true;
  if (callback) _packets.Open->AddFinished(std::move(callback));
}

// Picks by priority: the packet still in the sending slot, then the open one if flushed or atomic,
// then an empty ping if allowed. An open packet that is neither flushed nor atomic keeps waiting.
// Null means there is nothing to send.
std::shared_ptr<Packet> CommandQueue::PrepareNextPacket(bool withPing) {
  if (_packets.Sending) return _packets.Sending;
  if (_packets.Open && (_packets.OpenFlushed || _packets.Open->Atomic())) {
    _packets.Sending = std::move(_packets.Open);
    _packets.Open.reset();
    _packets.OpenFlushed = false;
    if (_packets.DroppedEvents > 0) {
      Log::w(LogTag, Utils::Format("{0} event commands were dropped while waiting to be sent",
                                   _packets.DroppedEvents));
      _packets.DroppedEvents = 0;
    }
    return _packets.Sending;
  }
  if (withPing && PingEnabled) {
    _packets.Sending = std::make_shared<Packet>();
    return _packets.Sending;
  }
  return nullptr;
}

void CommandQueue::SendUpdate() {
  _syncs.AddSyncCommand();
  if (_packets.SendInProgress) return;
  _packets.SendInProgress = true;
  DoSend(PrepareNextPacket(true), [this] { EndSend(); });
}

// May send two packets in turn: the one left in the sending slot, then the open one. A call made
// during a send only leaves its callback and a pending mark for EndSend.
void CommandQueue::Send(std::function<void()> finish) {
  if (_packets.SendInProgress) {
    _packets.SendPending = true;
    if (finish) _packets.SendFinish.push_back(std::move(finish));
    return;
  }
  _packets.SendInProgress = true;
  _syncs.AddSyncCommand();
  auto sendOpen = [this, finish] {
    DoSend(PrepareNextPacket(false), [this, finish] {
      // Runs while SendInProgress is still set, so a Send made from the callback is queued and
      // started by EndSend instead of nesting.
      if (finish) Guarded(finish);
      EndSend();
    });
  };
  if (!_packets.Sending) {
    sendOpen();
    return;
  }
  DoSend(_packets.Sending, [this, finish, sendOpen] {
    // An empty slot means the older packet is done with. If it is still there, the open packet is
    // held back so that it cannot overtake, and finish runs all the same.
    if (!_packets.Sending) {
      sendOpen();
      return;
    }
    if (finish) Guarded(finish);
    EndSend();
  });
}

// Merges the sends requested meanwhile into one: three Send calls during a request lead to a
// single further Send whose finish runs the three callbacks in order. The flag is cleared first,
// or that Send would only queue itself again.
void CommandQueue::EndSend() {
  _packets.SendInProgress = false;
  if (!_packets.SendPending) return;
  _packets.SendPending = false;
  std::vector<std::function<void()>> callbacks = std::move(_packets.SendFinish);
  _packets.SendFinish.clear();
  if (callbacks.empty()) {
    Send(nullptr);
    return;
  }
  Send([callbacks = std::move(callbacks)] {
    for (const auto& cb : callbacks) cb();
  });
}

void CommandQueue::DoSend(const std::shared_ptr<Packet>& packet, std::function<void()> followUp) {
  if (!packet) {
    _timing.LastSendTime = Now();
    followUp();
    return;
  }
  // A packet tried again keeps the id from its first attempt; only a new one takes the next
  // number.
  if (!packet->HasId()) packet->Id = _packets.LastPacketId++;
  AttrPtr<AttrDic> body = packet->ToRequestAttr();
  if (!_packets.PendingAcks.empty()) {
    // Copied, not moved: the ids stay pending, so a request that does not get out loses no
    // acknowledgement.
    _packets.SendingAcks = _packets.PendingAcks;
    auto acks = MakeAttr<AttrList>();
    for (const auto& id : _packets.SendingAcks) acks->AddValue(id);
    body->Set(AttrKeyAcks, acks);
  }
  auto request = std::make_shared<HttpRequest>();
  const std::string text = Attributes::JsonAttrSerializer().SerializeString(body);
  request->SetBody(std::vector<uint8_t>(text.begin(), text.end()));
  request->AddHeader(HttpRequest::ContentTypeHeader, HttpRequest::ContentTypeJson);
  request->AddHeader(HttpRequest::AcceptHeader, HttpRequest::ContentTypeJson);
  request->SetAcceptCompressed(true);
  request->SetCompressBody(true);
  request->SetPriority(Network::HttpRequestPriority::High);
  request->SetTimeout(_timing.CurrentTimeout);
  try {
    auto endpoint = _peers.LoginEndpoint.lock();
    // Start has checked the endpoint, but it is held weakly and may have gone since. The error is
    // caught below and reported, not passed to the caller.
    if (!endpoint) throw Engyn::InvalidOperationError(LoginEndpointNotAssignedText);
    endpoint->SetupHttpRequest(*request, Uri);
  } catch (const std::exception& e) {
    _reports.ReportException(e);
  }
  const auto watcher = _peers.SessionWatcher ? _peers.SessionWatcher : _peers.SessionWatcherWeak.lock();
  const bool online = watcher && watcher->Session() == Connectivity::SessionMode::Online;
  // Nothing is posted without an online session, a session id parameter or a client. The packet
  // stays in the sending slot with its id, and followUp still runs so that the send can end.
  if (!online || !request->HasQueryParam(HttpParamSessionId) || !_peers.HttpClient) {
    followUp();
    return;
  }
  _timing.LastSendTime = Now();
  auto flight = std::make_shared<Flight>();
  // Set before the client is called, because the answer may come inside that call.
  _packets.InFlight = flight;
  LifeGuard alive = _life.Guard();
  auto connection =
      _peers.HttpClient->Send(request, [this, alive, flight, packet, followUp = std::move(followUp)](
                                           const std::shared_ptr<HttpResponse>& resp) {
        // The guard is tested first, since no member may be touched once the queue is destroyed.
        if (!alive.Alive() || flight->Released) return;
        flight->Released = true;
        // Cleared before the answer is read and followUp runs, as followUp may start the next
        // request and store its own flight here.
        if (_packets.InFlight == flight) _packets.InFlight.reset();
        // With no response the packet is left as it is, yet followUp must run or SendInProgress
        // would stay set.
        if (resp) _answers.OnAnswer(packet, *resp);
        followUp();
      });
  // If the answer has already come, the connection is not kept: the flight is over and there is
  // nothing left to cancel.
  if (!flight->Released) flight->Connection = std::move(connection);
}

// Goes straight to the answer part with a null packet, past the flight checks, and runs no
// followUp.
void CommandQueue::ProcessAnswer(HttpResponse& response) {
  _answers.OnAnswer(nullptr, response);
}

}  // namespace Lanternfold::ServerSync
