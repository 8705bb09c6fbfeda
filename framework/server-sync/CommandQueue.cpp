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
  LifeGuard alive = _life.Guard();
  TimeUtils::OffsetChanged().Add(Utils::TimeUtils::OffsetChangeDelegate::Keyed(
      this, OffsetChangedKey, [this, alive](Utils::TimeSpan change) {
        if (alive.Alive()) OnOffsetChanged(change);
      }));
  Reset();
}

CommandQueue::~CommandQueue() {
  _hooks.Forwarder->Detach();
  if (_timing.Running && _peers.Scheduler) _peers.Scheduler->Remove(_hooks.Forwarder.get());
  if (_packets.InFlight) {
    _packets.InFlight->Released = true;
    if (_packets.InFlight->Connection) _packets.InFlight->Connection->Release();
  }
  Unhook();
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
  Unhook();
  _hooks.Events = std::move(appEvents);
  Hook();
}

void CommandQueue::Hook() {
  if (!_hooks.Events) return;
  using AppEvents::AppEventsHook;
  using AppEvents::IAppEvents;
  LifeGuard alive = _life.Guard();
  _hooks.WillGoBackground = AppEventsHook(_hooks.Events, &IAppEvents::WillGoBackground, -25, alive,
                                          [this] { OnWillGoBackground(); });
  _hooks.GameWillRestart =
      AppEventsHook(_hooks.Events, &IAppEvents::GameWillRestart, -25, alive, [this] { OnGameWillRestart(); });
  _hooks.GameWasLoaded = AppEventsHook(_hooks.Events, &IAppEvents::GameWasLoaded, -1000, alive, [this] {
    if (!_timing.Running) Start();
  });
  _hooks.WasOnBackground =
      AppEventsHook(_hooks.Events, &IAppEvents::WasOnBackground, 0, alive, [this] { OnWasOnBackground(); });
}

void CommandQueue::Unhook() {
  _hooks.WillGoBackground.Reset();
  _hooks.GameWillRestart.Reset();
  _hooks.GameWasLoaded.Reset();
  _hooks.WasOnBackground.Reset();
}

void CommandQueue::Start() {
  if (_timing.Running) return;
  _timing.CurrentTimeout = Timeout;
  _timing.SyncTime = Now();
  _timing.Synced = true;
  if (_peers.LoginEndpoint.expired()) throw Engyn::InvalidOperationError(LoginEndpointNotAssignedText);
  if (_peers.Scheduler)
    _peers.Scheduler->Add(std::static_pointer_cast<Utils::IUpdateable>(_hooks.Forwarder),
                          Utils::UpdateableTimeMode::GameTimeUnscaled,
                          static_cast<float>(SendIntervalSeconds));
  _timing.Running = true;
}

void CommandQueue::Stop() {
  if (_peers.Scheduler) _peers.Scheduler->Remove(_hooks.Forwarder.get());
  _timing.Running = false;
}

void CommandQueue::Update() {
  SendUpdate();
}

void CommandQueue::SyncEnded(const std::string& commandId, bool stored) {
  auto it = _syncs.InFlight.find(commandId);
  if (it == _syncs.InFlight.end()) return;
  if (stored && it->second.Seq > _syncs.StoredSeq) {
    _syncs.StoredHash = it->second.Hash;
    _syncs.StoredSeq = it->second.Seq;
  }
  _syncs.InFlight.erase(it);
  RefreshSyncHash();
}

void CommandQueue::SyncsEnded(const Packet& packet, bool stored) {
  for (const auto& entry : packet) SyncEnded(entry.Command->Id(), stored);
}

void CommandQueue::RefreshSyncHash() {
  // The newest state handed out while it may still be stored; once it cannot be, the newest
  // state the back end did store, so that anything else leaves again.
  for (const auto& [id, record] : _syncs.InFlight)
    if (record.Seq == _syncs.Seq) {
      _syncs.LastAutoSyncHash = record.Hash;
      return;
    }
  _syncs.LastAutoSyncHash = _syncs.StoredHash;
}

void CommandQueue::Reset() {
  // Whatever "sync" is dropped here (waiting, in flight or unanswered) never counts as stored.
  _syncs.InFlight.clear();
  RefreshSyncHash();
  _packets.LastPacketId = StartPacketId;
  _packets.Open.reset();
  _packets.Sending.reset();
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
  Unhook();
  _hooks.Events.reset();
  TimeUtils::OffsetChanged().Remove(
      Utils::TimeUtils::OffsetChangeDelegate::Keyed(this, OffsetChangedKey, [](auto) {}));
}

void CommandQueue::Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback) {
  if (!cmd) return;
  if (!_packets.Open) _packets.Open = std::make_shared<Packet>();
  if (!_packets.Open->Add(std::move(cmd), std::move(callback))) {
    RaiseClockChange();
    return;
  }
  TrimWaitingEvents();
}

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
  CommandResponseDelegate finished = oldest->Finished;
  _packets.Open->Remove(oldest);
  ++_packets.DroppedEvents;
  if (finished) Guarded([&] { finished(nullptr, Error(CommandDroppedText)); });
}

int32_t CommandQueue::Remove(const Packet::FilterDelegate& filter) {
  if (!_packets.Open || !filter) return 0;
  // A "sync" taken out here never leaves: its state is not stored.
  std::vector<std::string> removed;
  const int32_t count = _packets.Open->Remove([&](const PackedCommand& entry) {
    const bool selected = filter(entry);
    if (selected) removed.push_back(entry.Command->Id());
    return selected;
  });
  for (const auto& id : removed) SyncEnded(id, false);
  return count;
}

void CommandQueue::Flush(std::function<void()> callback) {
  Packet::FinishDelegate finish;
  if (callback) finish = [callback = std::move(callback)](const std::optional<Error>&) { callback(); };
  Flush(std::move(finish));
}

void CommandQueue::Flush(Packet::FinishDelegate callback) {
  if (!_packets.Open) _packets.Open = std::make_shared<Packet>();
  _packets.OpenFlushed = true;
  if (callback) _packets.Open->AddFinished(std::move(callback));
}

void CommandQueue::AddSyncCommand() {
  if (!_hooks.AutoSyncEnabled || !_hooks.AutoSync) return;
  AttrPtr<Attr> state;
  try {
    state = _hooks.AutoSync();
  } catch (const std::exception& e) {
    ReportException(e);
    return;
  }
  if (!state) return;
  const uint64_t hash = StateHash(state);
  if (hash != _syncs.LastAutoSyncHash) {
    std::string replaced;
    if (_packets.Open)
      for (const auto& entry : *_packets.Open)
        if (entry.Command->Name() == SyncCommand::CommandName) replaced = entry.Command->Id();
    auto sync = std::make_shared<SyncCommand>(state);
    Add(sync);
    if (_packets.Open && _packets.Open->GetCommand(sync->Id())) {
      // The unique rule took the older "sync" out of the open packet: it never leaves.
      if (!replaced.empty()) _syncs.InFlight.erase(replaced);
      _syncs.InFlight[sync->Id()] = Syncs::SyncRecord{hash, ++_syncs.Seq};
      _syncs.LastAutoSyncHash = hash;
    }
  }
  Flush(Packet::FinishDelegate());
}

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
  AddSyncCommand();
  if (_packets.SendInProgress) return;
  _packets.SendInProgress = true;
  DoSend(PrepareNextPacket(true), [this] { EndSend(); });
}

void CommandQueue::Send(std::function<void()> finish) {
  if (_packets.SendInProgress) {
    _packets.SendPending = true;
    if (finish) _packets.SendFinish.push_back(std::move(finish));
    return;
  }
  _packets.SendInProgress = true;
  AddSyncCommand();
  auto sendOpen = [this, finish] {
    DoSend(PrepareNextPacket(false), [this, finish] {
      if (finish) Guarded(finish);
      EndSend();
    });
  };
  if (!_packets.Sending) {
    sendOpen();
    return;
  }
  DoSend(_packets.Sending, [this, finish, sendOpen] {
    if (!_packets.Sending) {
      sendOpen();
      return;
    }
    if (finish) Guarded(finish);
    EndSend();
  });
}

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
  if (!packet->HasId()) packet->Id = _packets.LastPacketId++;
  AttrPtr<AttrDic> body = packet->ToRequestAttr();
  if (!_packets.PendingAcks.empty()) {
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
    if (!endpoint) throw Engyn::InvalidOperationError(LoginEndpointNotAssignedText);
    endpoint->SetupHttpRequest(*request, Uri);
  } catch (const std::exception& e) {
    ReportException(e);
  }
  const auto watcher = _peers.SessionWatcher ? _peers.SessionWatcher : _peers.SessionWatcherWeak.lock();
  const bool online = watcher && watcher->Session() == Connectivity::SessionMode::Online;
  if (!online || !request->HasQueryParam(HttpParamSessionId) || !_peers.HttpClient) {
    followUp();
    return;
  }
  _timing.LastSendTime = Now();
  auto flight = std::make_shared<Flight>();
  _packets.InFlight = flight;
  LifeGuard alive = _life.Guard();
  auto connection =
      _peers.HttpClient->Send(request, [this, alive, flight, packet, followUp = std::move(followUp)](
                                           const std::shared_ptr<HttpResponse>& resp) {
        if (!alive.Alive() || flight->Released) return;
        flight->Released = true;
        if (_packets.InFlight == flight) _packets.InFlight.reset();
        if (resp) OnAnswer(packet, *resp);
        followUp();
      });
  if (!flight->Released) flight->Connection = std::move(connection);
}

template <class F>
void CommandQueue::Guarded(F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ReportException(e);
  }
}

void CommandQueue::OnAnswer(const std::shared_ptr<Packet>& packet, HttpResponse& response) {
  // Whatever a listener or callback throws, the send still ends (the caller's follow-up) and the
  // queue goes on.
  Guarded([&] { ProcessResponse(packet, response); });
}

void CommandQueue::ProcessAnswer(HttpResponse& response) {
  OnAnswer(nullptr, response);
}

void CommandQueue::SetSynced(bool synced) {
  if (synced == _timing.Synced) return;
  _timing.Synced = synced;
  _timing.SyncTime = Now();
  if (_peers.Tracker) {
    auto game = MakeAttr<AttrDic>();
    game->SetValue(AttrKeySynced, _timing.Synced);
    auto data = MakeAttr<AttrDic>();
    data->Set(AttrKeyGame, game);
    Guarded([&] { _peers.Tracker->TrackEvent(SyncChangeEventName, data, nullptr); });
  }
  const auto status = _timing.Synced ? Connectivity::ConnectivityStatus::Connected
                                     : Connectivity::ConnectivityStatus::Disconnected;
  Guarded([&] { _hooks.ConnectivityChange.Raise(status); });
}

void CommandQueue::Delivered(const std::shared_ptr<Packet>& packet) {
  if (!packet) return;
  if (_packets.Sending == packet) _packets.Sending.reset();
  if (packet->Count() == 0) {
    // Nothing to wait for: a ping or a flush of an empty packet is settled by its delivery.
    if (packet->Finished) Guarded([&] { packet->Finished(std::nullopt); });
    return;
  }
  _packets.Sent.push_back(packet);
  while (_packets.Sent.size() > MaxSentPackets) {
    auto oldest = _packets.Sent.front();
    _packets.Sent.pop_front();
    DropPacket(oldest, PacketDroppedText);
  }
}

void CommandQueue::DropPacket(const std::shared_ptr<Packet>& packet, const char* why) {
  SyncsEnded(*packet, false);
  const Error err(why);
  for (const auto& entry : packet->Commands())
    if (entry.Finished) Guarded([&] { entry.Finished(nullptr, err); });
  if (packet->Finished) Guarded([&] { packet->Finished(err); });
}

void CommandQueue::SettleAcks() {
  for (const auto& id : _packets.SendingAcks) {
    auto it = std::find(_packets.PendingAcks.begin(), _packets.PendingAcks.end(), id);
    if (it != _packets.PendingAcks.end()) _packets.PendingAcks.erase(it);
  }
  _packets.SendingAcks.clear();
}

void CommandQueue::ProcessResponse(const std::shared_ptr<Packet>& packet, HttpResponse& response) {
  Guarded([&] { _hooks.ResponseReceive.Raise(response); });
#ifndef NDEBUG
  if (IgnoreResponses) {
    if (packet && _packets.Sending == packet) _packets.Sending.reset();
    _timing.CurrentTimeout = std::clamp(std::max(static_cast<float>(Now() - _timing.LastSendTime), Timeout),
                                        Timeout, std::max(Timeout, MaxTimeout));
    if (packet) {
      SyncsEnded(*packet, true);
      for (const auto& entry : packet->Commands())
        if (entry.Finished) Guarded([&] { entry.Finished(nullptr, std::nullopt); });
      if (packet->Finished) Guarded([&] { packet->Finished(std::nullopt); });
    }
    SettleAcks();
    return;
  }
#endif
  const bool synced = !response.HasRecoverableError();
  SetSynced(synced);
  if (!_timing.Synced && MaxOutOfSyncInterval > 0 && _timing.SyncTime + MaxOutOfSyncInterval < Now())
    NotifyError(CommandQueueErrorType::OutOfSync, Error(OutOfSyncText), 0);

  // The time-out grows after failures but never past MaxTimeout, nor below Timeout.
  const float upper = std::max(Timeout, MaxTimeout);
  if (synced)
    _timing.CurrentTimeout =
        std::clamp(std::max(static_cast<float>(Now() - _timing.LastSendTime), Timeout), Timeout, upper);
  else
    _timing.CurrentTimeout = std::clamp(_timing.CurrentTimeout * BackoffMultiplier, Timeout, upper);
  if (!synced) return;

  const int32_t status = response.StatusCode();
  if (response.HasError()) {
    Delivered(packet);
    // Refused as a whole: it stays unsettled until a reset, but what it saved was not stored.
    if (packet) SyncsEnded(*packet, false);
    if (status == FutureTimeStatusCode) {
      NotifyError(CommandQueueErrorType::ClockChange, response.GetError(), status);
    } else if (status == SessionLostErrorStatusCode) {
      NotifyError(CommandQueueErrorType::SessionLost, response.GetError(), status);
    } else {
      std::string names;
      for (const auto& p : _packets.Sent)
        for (const auto& entry : *p) names += entry.Command->Name() + ", ";
      NotifyError(CommandQueueErrorType::HttpResponse, Error(names), status);
    }
    return;
  }

  AttrPtr<AttrDic> answer;
  std::string failure;
  try {
    const auto& body = response.Body();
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
    NotifyError(CommandQueueErrorType::InvalidJson, Error(failure.empty() ? InvalidJsonText : failure), 0);
    return;
  }
  Delivered(packet);
  if (packet && Attributes::AttrUtils::GetError(answer)) SyncsEnded(*packet, false);
  ReadAnswer(answer);
}

void CommandQueue::ReadAnswer(const AttrPtr<AttrDic>& answer) {
  if (auto err = Attributes::AttrUtils::GetError(answer)) {
    NotifyError(CommandQueueErrorType::ResponseJson, *err, 0);
    return;
  }
  AttrPtr<Attr> packets;
  if (answer->TryGet(AttrKeyPackets, packets) && packets && packets->IsDic()) {
    for (const auto& [key, entryNode] : *packets->AsDic()) {
      int32_t pid = 0;
      const auto* end = key.data() + key.size();
      auto [ptr, ec] = std::from_chars(key.data(), end, pid);
      if (ec != std::errc() || ptr != end) continue;
      auto it = std::find_if(_packets.Sent.begin(), _packets.Sent.end(),
                             [pid](const auto& p) { return p->Id == pid; });
      if (it == _packets.Sent.end()) continue;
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
          if (!pcmd) continue;
          const PackedCommand held = *pcmd;
          packet->Remove(pcmd);
          _packets.PendingAcks.emplace_back(cid);
          AttrPtr<Attr> resp;
          if (!cmdNode || !cmdNode->AsDic()->TryGet(AttrKeyResponse, resp)) resp = nullptr;
          Guarded([&] { _hooks.CommandResponse.Raise(*held.Command, resp); });
          const std::optional<Error> err = Attributes::AttrUtils::GetError(resp);
          SyncEnded(held.Command->Id(), !err);
          if (held.Finished) Guarded([&] { held.Finished(resp, err); });
          if (err) Guarded([&] { _hooks.CommandError.Raise(*held.Command, *err, resp); });
        }
      }
      if (packet->Count() == 0) {
        auto again = std::find(_packets.Sent.begin(), _packets.Sent.end(), packet);
        if (again != _packets.Sent.end()) _packets.Sent.erase(again);
        if (packet->Finished) Guarded([&] { packet->Finished(std::nullopt); });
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
  SettleAcks();
}

void CommandQueue::ReadPush(const AttrPtr<AttrDic>& command) {
  std::string cid = command->GetValue(STCCommand::CommandIdKey)->ToString();
  // Delivery is at least once: a repeat of a command already run is only acknowledged again.
  if (!_pushes.ExecutedSet.contains(cid)) {
    _pushes.ExecutedIds.push_back(cid);
    _pushes.ExecutedSet.insert(cid);
    while (_pushes.ExecutedIds.size() > RememberedPushIds) {
      _pushes.ExecutedSet.erase(_pushes.ExecutedIds.front());
      _pushes.ExecutedIds.pop_front();
    }
    bool handled = false;
    if (_peers.Receiver) {
      std::string id;
      Guarded([&] { handled = _peers.Receiver->Receive(command, id); });
    }
    if (!handled) {
      const std::string name = STCCommand::getName(command);
      if (_pushes.UnhandledNames.insert(name).second)
        Log::w(LogTag, Utils::Format("No handler for the pushed command \"{0}\"", name));
    }
  }
  _packets.PendingAcks.push_back(std::move(cid));
}

void CommandQueue::SettlePacketError(const std::shared_ptr<Packet>& packet, const Error& err,
                                     const AttrPtr<Attr>& entry) {
  auto it = std::find(_packets.Sent.begin(), _packets.Sent.end(), packet);
  if (it != _packets.Sent.end()) _packets.Sent.erase(it);
  SyncsEnded(*packet, false);
  if (packet->Finished) Guarded([&] { packet->Finished(err); });
  NotifyError(CommandQueueErrorType::ResponseJson, err, 0);
  for (const auto& pcmd : packet->Commands())
    if (pcmd.Finished) Guarded([&] { pcmd.Finished(entry, err); });
}

void CommandQueue::NotifyError(CommandQueueErrorType type, Error err, int32_t httpCode) {
  if (err.Code == 0) err.Code = static_cast<int32_t>(type);
  if (_peers.Tracker) {
    auto sync = MakeAttr<AttrDic>();
    sync->SetValue(AttrKeyEventErrorType, static_cast<int32_t>(type));
    sync->SetValue(AttrKeyEventErrorMessage, err.Msg);
    sync->SetValue(AttrKeyEventErrorHttpCode, httpCode);
    auto error = MakeAttr<AttrDic>();
    error->Set(AttrKeyEventSync, sync);
    auto data = MakeAttr<AttrDic>();
    data->Set(AttrKeyEventError, error);
    try {
      _peers.Tracker->TrackEvent(ErrorEventName, data, nullptr);
    } catch (const std::exception& e) {
      Log::x(e);
    }
  }
  try {
    _hooks.GeneralError.Raise(type, err);
  } catch (const std::exception& e) {
    // Reported through the event that threw: only the log is left.
    Log::x(e);
  }
}

void CommandQueue::RaiseClockChange() {
  try {
    _hooks.GeneralError.Raise(CommandQueueErrorType::ClockChange, Error(ClockChangedText));
  } catch (const std::exception& e) {
    Log::x(e);
  }
}

void CommandQueue::ReportException(const std::exception& e) {
  Log::x(e);
  NotifyError(CommandQueueErrorType::Exception, Error(e.what()), 0);
}

void CommandQueue::OnWillGoBackground() {
  _timing.BackgroundTime = Now();
  if (_timing.Running) SendUpdate();
}

void CommandQueue::OnWasOnBackground() {
  if (Now() < _timing.BackgroundTime) RaiseClockChange();
}

void CommandQueue::OnGameWillRestart() {
  const bool autoSync = _hooks.AutoSyncEnabled;
  _hooks.AutoSyncEnabled = false;
  if (_timing.Running) {
    Stop();
    Send(nullptr);
  }
  Reset();
  _hooks.AutoSyncEnabled = autoSync;
}

void CommandQueue::OnOffsetChanged(Utils::TimeSpan change) {
  const auto seconds = static_cast<double>(TimeUtils::GetTimestamp(change));
  _timing.LastSendTime += seconds;
  _timing.SyncTime += seconds;
}

}  // namespace Lanternfold::ServerSync
