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
constexpr const char* WillGoBackgroundKey = "CommandQueue.WillGoBackground";
constexpr const char* GameWillRestartKey = "CommandQueue.GameWillRestart";
constexpr const char* GameWasLoadedKey = "CommandQueue.GameWasLoaded";
constexpr const char* WasOnBackgroundKey = "CommandQueue.WasOnBackground";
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
                           std::shared_ptr<Utils::IUpdateScheduler> scheduler)
    : _loginEndpoint(std::move(loginEndpoint)),
      _sessionWatcher(std::move(sessionWatcher)),
      _httpClient(std::move(httpClient)),
      _scheduler(std::move(scheduler)),
      _forwarder(std::make_shared<Utils::UpdateableForwarder>(this)) {
  LifeGuard alive = _life.Guard();
  TimeUtils::OffsetChanged().Add(Utils::TimeUtils::OffsetChangeDelegate::Keyed(
      this, OffsetChangedKey, [this, alive](Utils::TimeSpan change) {
        if (alive.Alive()) OnOffsetChanged(change);
      }));
  Reset();
}

CommandQueue::~CommandQueue() {
  _forwarder->Detach();
  if (_running && _scheduler) _scheduler->Remove(_forwarder.get());
  if (_flight) {
    _flight->Released = true;
    if (_flight->Connection) _flight->Connection->Release();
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
  return TimeUtils::GetTime(_syncTime);
}

uint64_t CommandQueue::StateHash(const AttrPtr<Attr>& state) {
  // Over the serialized tree: 64 bits, so two different saves practically never look alike.
  return Base::Hashes::Fnv1a64(Attributes::JsonAttrSerializer().SerializeString(state));
}

void CommandQueue::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  Unhook();
  _appEvents = std::move(appEvents);
  Hook();
}

void CommandQueue::Hook() {
  if (!_appEvents) return;
  LifeGuard alive = _life.Guard();
  _appEvents->WillGoBackground().Add(-25, Engyn::Action<>::Keyed(this, WillGoBackgroundKey, [this, alive] {
    if (alive.Alive()) OnWillGoBackground();
  }));
  _appEvents->GameWillRestart().Add(-25, Engyn::Action<>::Keyed(this, GameWillRestartKey, [this, alive] {
    if (alive.Alive()) OnGameWillRestart();
  }));
  _appEvents->GameWasLoaded().Add(-1000, Engyn::Action<>::Keyed(this, GameWasLoadedKey, [this, alive] {
    if (alive.Alive() && !_running) Start();
  }));
  _appEvents->WasOnBackground().Add(0, Engyn::Action<>::Keyed(this, WasOnBackgroundKey, [this, alive] {
                                      if (alive.Alive()) OnWasOnBackground();
                                    }));
}

void CommandQueue::Unhook() {
  if (!_appEvents) return;
  _appEvents->WillGoBackground().Remove(Engyn::Action<>::Keyed(this, WillGoBackgroundKey, [] {}));
  _appEvents->GameWillRestart().Remove(Engyn::Action<>::Keyed(this, GameWillRestartKey, [] {}));
  _appEvents->GameWasLoaded().Remove(Engyn::Action<>::Keyed(this, GameWasLoadedKey, [] {}));
  _appEvents->WasOnBackground().Remove(Engyn::Action<>::Keyed(this, WasOnBackgroundKey, [] {}));
}

void CommandQueue::Start() {
  if (_running) return;
  _currentTimeout = Timeout;
  _syncTime = Now();
  _synced = true;
  if (_loginEndpoint.expired()) throw Engyn::InvalidOperationError(LoginEndpointNotAssignedText);
  if (_scheduler)
    _scheduler->Add(std::static_pointer_cast<Utils::IUpdateable>(_forwarder),
                    Utils::UpdateableTimeMode::GameTimeUnscaled, static_cast<float>(SendIntervalSeconds));
  _running = true;
}

void CommandQueue::Stop() {
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  _running = false;
}

void CommandQueue::Update() {
  SendUpdate();
}

void CommandQueue::SyncEnded(const std::string& commandId, bool stored) {
  auto it = _syncsInFlight.find(commandId);
  if (it == _syncsInFlight.end()) return;
  if (stored && it->second.Seq > _storedSyncSeq) {
    _storedSyncHash = it->second.Hash;
    _storedSyncSeq = it->second.Seq;
  }
  _syncsInFlight.erase(it);
  RefreshSyncHash();
}

void CommandQueue::SyncsEnded(const Packet& packet, bool stored) {
  for (const auto& entry : packet) SyncEnded(entry.Command->Id(), stored);
}

void CommandQueue::RefreshSyncHash() {
  // The newest state handed out while it may still be stored; once it cannot be, the newest
  // state the back end did store, so that anything else leaves again.
  for (const auto& [id, record] : _syncsInFlight)
    if (record.Seq == _syncSeq) {
      _lastAutoSyncHash = record.Hash;
      return;
    }
  _lastAutoSyncHash = _storedSyncHash;
}

void CommandQueue::Reset() {
  // Whatever "sync" is dropped here (waiting, in flight or unanswered) never counts as stored.
  _syncsInFlight.clear();
  RefreshSyncHash();
  _lastPacketId = StartPacketId;
  _openPacket.reset();
  _sendingPacket.reset();
  _sending = false;
  _openPacketFlushed = false;
  _sentPackets.clear();
  _pendingAcks.clear();
  _sendingAcks.clear();
  if (_flight) {
    _flight->Released = true;
    if (_flight->Connection) _flight->Connection->Release();
    _flight.reset();
  }
}

void CommandQueue::Dispose() {
  Stop();
  Reset();
  _autoSync = nullptr;
  Unhook();
  _appEvents.reset();
  TimeUtils::OffsetChanged().Remove(
      Utils::TimeUtils::OffsetChangeDelegate::Keyed(this, OffsetChangedKey, [](auto) {}));
}

void CommandQueue::Add(std::shared_ptr<Command> cmd, CommandResponseDelegate callback) {
  if (!cmd) return;
  if (!_openPacket) _openPacket = std::make_shared<Packet>();
  if (!_openPacket->Add(std::move(cmd), std::move(callback))) {
    RaiseClockChange();
    return;
  }
  TrimWaitingEvents();
}

void CommandQueue::TrimWaitingEvents() {
  size_t events = 0;
  for (const auto& entry : *_openPacket)
    if (entry.Command->Name() == EventCommand::CommandName) ++events;
  if (events <= MaxWaitingEvents) return;
  // Without a session the packet may wait for ever: the oldest events give way; saves and
  // other commands are kept.
  const PackedCommand* oldest = nullptr;
  for (const auto& entry : *_openPacket)
    if (entry.Command->Name() == EventCommand::CommandName) {
      oldest = &entry;
      break;
    }
  CommandResponseDelegate finished = oldest->Finished;
  _openPacket->Remove(oldest);
  ++_droppedEvents;
  if (finished) Guarded([&] { finished(nullptr, Error(CommandDroppedText)); });
}

int32_t CommandQueue::Remove(const Packet::FilterDelegate& filter) {
  if (!_openPacket || !filter) return 0;
  // A "sync" taken out here never leaves: its state is not stored.
  std::vector<std::string> removed;
  const int32_t count = _openPacket->Remove([&](const PackedCommand& entry) {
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
  if (!_openPacket) _openPacket = std::make_shared<Packet>();
  _openPacketFlushed = true;
  if (callback) _openPacket->AddFinished(std::move(callback));
}

void CommandQueue::AddSyncCommand() {
  if (!_autoSyncEnabled || !_autoSync) return;
  AttrPtr<Attr> state;
  try {
    state = _autoSync();
  } catch (const std::exception& e) {
    ReportException(e);
    return;
  }
  if (!state) return;
  const uint64_t hash = StateHash(state);
  if (hash != _lastAutoSyncHash) {
    std::string replaced;
    if (_openPacket)
      for (const auto& entry : *_openPacket)
        if (entry.Command->Name() == SyncCommand::CommandName) replaced = entry.Command->Id();
    auto sync = std::make_shared<SyncCommand>(state);
    Add(sync);
    if (_openPacket && _openPacket->GetCommand(sync->Id())) {
      // The unique rule took the older "sync" out of the open packet: it never leaves.
      if (!replaced.empty()) _syncsInFlight.erase(replaced);
      _syncsInFlight[sync->Id()] = SyncRecord{hash, ++_syncSeq};
      _lastAutoSyncHash = hash;
    }
  }
  Flush(Packet::FinishDelegate());
}

std::shared_ptr<Packet> CommandQueue::PrepareNextPacket(bool withPing) {
  if (_sendingPacket) return _sendingPacket;
  if (_openPacket && (_openPacketFlushed || _openPacket->Atomic())) {
    _sendingPacket = std::move(_openPacket);
    _openPacket.reset();
    _openPacketFlushed = false;
    if (_droppedEvents > 0) {
      Log::w(LogTag,
             Utils::Format("{0} event commands were dropped while waiting to be sent", _droppedEvents));
      _droppedEvents = 0;
    }
    return _sendingPacket;
  }
  if (withPing && PingEnabled) {
    _sendingPacket = std::make_shared<Packet>();
    return _sendingPacket;
  }
  return nullptr;
}

void CommandQueue::SendUpdate() {
  AddSyncCommand();
  if (_sending) return;
  _sending = true;
  DoSend(PrepareNextPacket(true), [this] { EndSend(); });
}

void CommandQueue::Send(std::function<void()> finish) {
  if (_sending) {
    _sendPending = true;
    if (finish) _sendFinish.push_back(std::move(finish));
    return;
  }
  _sending = true;
  AddSyncCommand();
  auto sendOpen = [this, finish] {
    DoSend(PrepareNextPacket(false), [this, finish] {
      if (finish) Guarded(finish);
      EndSend();
    });
  };
  if (!_sendingPacket) {
    sendOpen();
    return;
  }
  DoSend(_sendingPacket, [this, finish, sendOpen] {
    if (!_sendingPacket) {
      sendOpen();
      return;
    }
    if (finish) Guarded(finish);
    EndSend();
  });
}

void CommandQueue::EndSend() {
  _sending = false;
  if (!_sendPending) return;
  _sendPending = false;
  std::vector<std::function<void()>> callbacks = std::move(_sendFinish);
  _sendFinish.clear();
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
    _lastSendTime = Now();
    followUp();
    return;
  }
  if (!packet->HasId()) packet->Id = _lastPacketId++;
  AttrPtr<AttrDic> body = packet->ToRequestAttr();
  if (!_pendingAcks.empty()) {
    _sendingAcks = _pendingAcks;
    auto acks = MakeAttr<AttrList>();
    for (const auto& id : _sendingAcks) acks->AddValue(id);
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
  request->SetTimeout(_currentTimeout);
  try {
    auto endpoint = _loginEndpoint.lock();
    if (!endpoint) throw Engyn::InvalidOperationError(LoginEndpointNotAssignedText);
    endpoint->SetupHttpRequest(*request, Uri);
  } catch (const std::exception& e) {
    ReportException(e);
  }
  const auto watcher = _sessionWatcher ? _sessionWatcher : _sessionWatcherWeak.lock();
  const bool online = watcher && watcher->Session() == Connectivity::SessionMode::Online;
  if (!online || !request->HasQueryParam(HttpParamSessionId) || !_httpClient) {
    followUp();
    return;
  }
  _lastSendTime = Now();
  auto flight = std::make_shared<Flight>();
  _flight = flight;
  LifeGuard alive = _life.Guard();
  auto connection = _httpClient->Send(request, [this, alive, flight, packet, followUp = std::move(followUp)](
                                                   const std::shared_ptr<HttpResponse>& resp) {
    if (!alive.Alive() || flight->Released) return;
    flight->Released = true;
    if (_flight == flight) _flight.reset();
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
  if (synced == _synced) return;
  _synced = synced;
  _syncTime = Now();
  if (_tracker) {
    auto game = MakeAttr<AttrDic>();
    game->SetValue(AttrKeySynced, _synced);
    auto data = MakeAttr<AttrDic>();
    data->Set(AttrKeyGame, game);
    Guarded([&] { _tracker->TrackEvent(SyncChangeEventName, data, nullptr); });
  }
  const auto status =
      _synced ? Connectivity::ConnectivityStatus::Connected : Connectivity::ConnectivityStatus::Disconnected;
  Guarded([&] { _connectivityChange.Raise(status); });
}

void CommandQueue::Delivered(const std::shared_ptr<Packet>& packet) {
  if (!packet) return;
  if (_sendingPacket == packet) _sendingPacket.reset();
  if (packet->Count() == 0) {
    // Nothing to wait for: a ping or a flush of an empty packet is settled by its delivery.
    if (packet->Finished) Guarded([&] { packet->Finished(std::nullopt); });
    return;
  }
  _sentPackets.push_back(packet);
  while (_sentPackets.size() > MaxSentPackets) {
    auto oldest = _sentPackets.front();
    _sentPackets.pop_front();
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
  for (const auto& id : _sendingAcks) {
    auto it = std::find(_pendingAcks.begin(), _pendingAcks.end(), id);
    if (it != _pendingAcks.end()) _pendingAcks.erase(it);
  }
  _sendingAcks.clear();
}

void CommandQueue::ProcessResponse(const std::shared_ptr<Packet>& packet, HttpResponse& response) {
  Guarded([&] { _responseReceive.Raise(response); });
#ifndef NDEBUG
  if (IgnoreResponses) {
    if (packet && _sendingPacket == packet) _sendingPacket.reset();
    _currentTimeout = std::clamp(std::max(static_cast<float>(Now() - _lastSendTime), Timeout), Timeout,
                                 std::max(Timeout, MaxTimeout));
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
  if (!_synced && MaxOutOfSyncInterval > 0 && _syncTime + MaxOutOfSyncInterval < Now())
    NotifyError(CommandQueueErrorType::OutOfSync, Error(OutOfSyncText), 0);

  // The time-out grows after failures but never past MaxTimeout, nor below Timeout.
  const float upper = std::max(Timeout, MaxTimeout);
  if (synced)
    _currentTimeout =
        std::clamp(std::max(static_cast<float>(Now() - _lastSendTime), Timeout), Timeout, upper);
  else
    _currentTimeout = std::clamp(_currentTimeout * BackoffMultiplier, Timeout, upper);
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
      for (const auto& p : _sentPackets)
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
      auto it = std::find_if(_sentPackets.begin(), _sentPackets.end(),
                             [pid](const auto& p) { return p->Id == pid; });
      if (it == _sentPackets.end()) continue;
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
          _pendingAcks.emplace_back(cid);
          AttrPtr<Attr> resp;
          if (!cmdNode || !cmdNode->AsDic()->TryGet(AttrKeyResponse, resp)) resp = nullptr;
          Guarded([&] { _commandResponse.Raise(*held.Command, resp); });
          const std::optional<Error> err = Attributes::AttrUtils::GetError(resp);
          SyncEnded(held.Command->Id(), !err);
          if (held.Finished) Guarded([&] { held.Finished(resp, err); });
          if (err) Guarded([&] { _commandError.Raise(*held.Command, *err, resp); });
        }
      }
      if (packet->Count() == 0) {
        auto again = std::find(_sentPackets.begin(), _sentPackets.end(), packet);
        if (again != _sentPackets.end()) _sentPackets.erase(again);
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
  if (!_executedPushSet.contains(cid)) {
    _executedPushIds.push_back(cid);
    _executedPushSet.insert(cid);
    while (_executedPushIds.size() > RememberedPushIds) {
      _executedPushSet.erase(_executedPushIds.front());
      _executedPushIds.pop_front();
    }
    bool handled = false;
    if (_receiver) {
      std::string id;
      Guarded([&] { handled = _receiver->Receive(command, id); });
    }
    if (!handled) {
      const std::string name = STCCommand::getName(command);
      if (_unhandledPushNames.insert(name).second)
        Log::w(LogTag, Utils::Format("No handler for the pushed command \"{0}\"", name));
    }
  }
  _pendingAcks.push_back(std::move(cid));
}

void CommandQueue::SettlePacketError(const std::shared_ptr<Packet>& packet, const Error& err,
                                     const AttrPtr<Attr>& entry) {
  auto it = std::find(_sentPackets.begin(), _sentPackets.end(), packet);
  if (it != _sentPackets.end()) _sentPackets.erase(it);
  SyncsEnded(*packet, false);
  if (packet->Finished) Guarded([&] { packet->Finished(err); });
  NotifyError(CommandQueueErrorType::ResponseJson, err, 0);
  for (const auto& pcmd : packet->Commands())
    if (pcmd.Finished) Guarded([&] { pcmd.Finished(entry, err); });
}

void CommandQueue::NotifyError(CommandQueueErrorType type, Error err, int32_t httpCode) {
  if (err.Code == 0) err.Code = static_cast<int32_t>(type);
  if (_tracker) {
    auto sync = MakeAttr<AttrDic>();
    sync->SetValue(AttrKeyEventErrorType, static_cast<int32_t>(type));
    sync->SetValue(AttrKeyEventErrorMessage, err.Msg);
    sync->SetValue(AttrKeyEventErrorHttpCode, httpCode);
    auto error = MakeAttr<AttrDic>();
    error->Set(AttrKeyEventSync, sync);
    auto data = MakeAttr<AttrDic>();
    data->Set(AttrKeyEventError, error);
    try {
      _tracker->TrackEvent(ErrorEventName, data, nullptr);
    } catch (const std::exception& e) {
      Log::x(e);
    }
  }
  try {
    _generalError.Raise(type, err);
  } catch (const std::exception& e) {
    // Reported through the event that threw: only the log is left.
    Log::x(e);
  }
}

void CommandQueue::RaiseClockChange() {
  try {
    _generalError.Raise(CommandQueueErrorType::ClockChange, Error(ClockChangedText));
  } catch (const std::exception& e) {
    Log::x(e);
  }
}

void CommandQueue::ReportException(const std::exception& e) {
  Log::x(e);
  NotifyError(CommandQueueErrorType::Exception, Error(e.what()), 0);
}

void CommandQueue::OnWillGoBackground() {
  _backgroundTime = Now();
  if (_running) SendUpdate();
}

void CommandQueue::OnWasOnBackground() {
  if (Now() < _backgroundTime) RaiseClockChange();
}

void CommandQueue::OnGameWillRestart() {
  const bool autoSync = _autoSyncEnabled;
  _autoSyncEnabled = false;
  if (_running) {
    Stop();
    Send(nullptr);
  }
  Reset();
  _autoSyncEnabled = autoSync;
}

void CommandQueue::OnOffsetChanged(Utils::TimeSpan change) {
  const auto seconds = static_cast<double>(TimeUtils::GetTimestamp(change));
  _lastSendTime += seconds;
  _syncTime += seconds;
}

}  // namespace Lanternfold::ServerSync
