/*
 * Keeps a WAMP session open over one web socket and carries calls, publishes and notifications
 * through it. Connect takes the login's endpoints and goes through Reconnect, whose start callback
 * is SendHello; the join's answer arrives in OnJoined, which makes the session usable. While
 * _active is set, one timer pings and another retries; _joinPending and _joined follow the
 * handshake. Requests wait in _pending and leave in order, either as they are queued or from
 * Update. Disconnect stops the timers and fails whatever still waits.
 */
#include "framework/connection/ConnectionManager.hpp"

#include <algorithm>
#include <cctype>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/ErrorCodes.hpp"
#include "framework/connection/WebSocketUrl.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/ProxyAddress.hpp"
#include "framework/network/SessionMode.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Connection {

using namespace Attributes;
using Base::Error;
using Base::Log;
using WAMP::WAMPConnection;

namespace {

// Tells a weak_ptr that was never given an owner from one whose owner has died; expired() is true
// for both. An empty weak_ptr orders equal to another empty one, so a difference in either
// direction means there was an owner. Without this, handlers passed without an owner would be
// dropped.
bool HasOwner(const std::weak_ptr<const void>& owner) {
  const std::weak_ptr<const void> none;
  return owner.owner_before(none) || none.owner_before(owner);
}

}  // namespace

ConnectionManager::UserData::UserData(Login::IUserService& users)
    : UserId(users.UserId()),
      SecurityToken(users.SecurityToken()),
      PrivilegeToken(users.PrivilegeToken().value_or(std::string())) {}

// A null config falls back to the defaults, but a null client throws, as nothing here works
// without a socket.
ConnectionManager::ConnectionManager(std::shared_ptr<Network::IWebSocketClient> client,
                                     std::shared_ptr<ConnectionManagerConfig> config)
    : _socket(std::move(client)),
      _config(config ? std::move(config) : std::make_shared<ConnectionManagerConfig>()) {
  if (!_socket) throw Engyn::ArgumentNullError("client");
  // The manager hears every socket event before the connection does.
  _socket->AddDelegate(this);
  _connection = std::make_unique<WAMPConnection>(_socket);
}

ConnectionManager::~ConnectionManager() {
  // Comes first so that a late callback holding a guard finds it ended and leaves the members
  // alone during teardown.
  _life.Revoke();
  RemoveAppEventListeners();
  if (_registration) {
    // The scheduler shares ownership of the forwarder and may keep it longer than this object
    // lives, so the forwarder is cut off from the manager before it is removed.
    _registration->Detach();
    if (_scheduler) _scheduler->Remove(_registration.get());
  }
  _pingAction.reset();
  _reconnectAction.reset();
  // Before the connection is destroyed, so that socket events caused by its teardown no longer
  // reach this object.
  _socket->RemoveDelegate(this);
  _connection.reset();
}

// The old listeners go first, so setting the same object twice does not subscribe twice. Null only
// unsubscribes. Returning from the background and from being covered share one handler.
void ConnectionManager::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  RemoveAppEventListeners();
  _appEvents = std::move(appEvents);
  if (!_appEvents) return;
  _appEvents->GameWillRestart().Add(0, Engyn::Action<>::Bind(this, &ConnectionManager::OnGameWillRestart));
  _appEvents->WillGoBackground().Add(WillGoBackgroundPriority,
                                     Engyn::Action<>::Bind(this, &ConnectionManager::OnWillGoBackground));
  _appEvents->WasOnBackground().Add(WasOnBackgroundPriority,
                                    Engyn::Action<>::Bind(this, &ConnectionManager::OnWasOnBackground));
  _appEvents->AddWasCovered(Engyn::Action<>::Bind(this, &ConnectionManager::OnWasOnBackground));
}

// Removal relies on building a delegate with the same object and method as in SetAppEvents. The
// two lists must be changed together, or a listener stays behind and points to a destroyed
// manager.
void ConnectionManager::RemoveAppEventListeners() {
  if (!_appEvents) return;
  _appEvents->GameWillRestart().Remove(Engyn::Action<>::Bind(this, &ConnectionManager::OnGameWillRestart));
  _appEvents->WillGoBackground().Remove(Engyn::Action<>::Bind(this, &ConnectionManager::OnWillGoBackground));
  _appEvents->WasOnBackground().Remove(Engyn::Action<>::Bind(this, &ConnectionManager::OnWasOnBackground));
  _appEvents->RemoveWasCovered(Engyn::Action<>::Bind(this, &ConnectionManager::OnWasOnBackground));
}

// Moves the update registration and the timers to another scheduler; an active connection gets its
// timers restarted there. With null, updates and timers stop until a scheduler is set.
void ConnectionManager::SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler) {
  if (_scheduler && _registration) _scheduler->Remove(_registration.get());
  // The timers run on the scheduler they were made with.
  _pingAction.reset();
  _reconnectAction.reset();
  _scheduler = std::move(scheduler);
  if (!_scheduler) return;
  if (!_registration) _registration = std::make_shared<Utils::UpdateableForwarder>(this);
  _scheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled);
  if (_active) ScheduleTimers();
}

// Unlike the constructor, refuses null. The timers are started again when active, because they
// take their intervals from the config only at Start.
void ConnectionManager::SetConfig(std::shared_ptr<ConnectionManagerConfig> config) {
  if (!config) throw Engyn::InvalidOperationError(NullConfigText);
  _config = std::move(config);
  if (_active) ScheduleTimers();
}

// The time for all attempts together: a timeout of 10 with 2 retries gives 10 * (2 + 1) = 30.
float ConnectionManager::RPCTimeout() const {
  return _config->RPCTimeout * static_cast<float>(_config->RPCRetries + 1);
}

void ConnectionManager::SetDebugEnabled(bool enabled) {
  _debug = enabled;
  _connection->SetDebug(enabled);
}

uint64_t ConnectionManager::UserId() const {
  return UserService ? UserService->UserId() : 0;
}

// A missing link anywhere on the way to the URLs gives an empty list.
std::vector<std::string> ConnectionManager::LoginEndpoints() const {
  if (!_loginGenericData) return {};
  const std::shared_ptr<const Login::GenericData> data = _loginGenericData->Data();
  if (!data || !data->Social || !data->Social->WebSocketUrls) return {};
  return *data->Social->WebSocketUrls;
}

// Creates each timer once and starts it again on every call with the intervals of the current
// config. The lambdas may capture `this` because the manager owns the timers and destroys them in
// its destructor.
void ConnectionManager::ScheduleTimers() {
  if (!_scheduler) return Log::e(NoSchedulerText);
  if (!_pingAction)
    _pingAction = std::make_unique<Utils::ScheduledAction>(_scheduler, [this] {
      // The timer also runs between connections, when there is nothing to ping.
      if (_socket->Connected()) _socket->Ping();
    });
  if (!_reconnectAction)
    _reconnectAction = std::make_unique<Utils::ScheduledAction>(_scheduler, [this] { Reconnect(); });
  _pingAction->Start(_config->PingInterval, Utils::UpdateableTimeMode::GameTimeUnscaled);
  _reconnectAction->Start(_config->ReconnectInterval, Utils::UpdateableTimeMode::GameTimeUnscaled);
}

void ConnectionManager::UnscheduleTimers() {
  if (_pingAction) _pingAction->Stop();
  if (_reconnectAction) _reconnectAction->Stop();
}

// The join flags describe the session being dropped, so they are cleared along with the
// connection's own state.
void ConnectionManager::ResetConnection() {
  _joined = false;
  _joinPending = false;
  _connection->ResetToInitialState();
}

// Leaves a socket alone if it uses the same endpoints and is connecting, joining or joined; it
// then only renews the timers and returns null. A socket that is connected with no join under way,
// or that uses other endpoints, is reset first.
std::shared_ptr<WAMPConnection::StartRequest> ConnectionManager::Connect() {
  std::vector<std::string> endpoints = LoginEndpoints();
  const bool connecting = _socket->Connecting();
  const bool connected = _socket->Connected();
  if (connecting || connected) {
    // Replacing a socket that is on its way to a session would strand its join.
    if (endpoints == _socket->Urls() && (connecting || _joinPending || _joined)) {
      _active = true;
      ScheduleTimers();
      return nullptr;
    }
    ResetConnection();
  }
  _socket->SetUrls(std::move(endpoints));
  return Reconnect();
}

// Also the reconnect timer's callback, so it must do nothing while a socket is open or opening.
// Null means that no new start was made.
std::shared_ptr<WAMPConnection::StartRequest> ConnectionManager::Reconnect() {
  if (_socket->Connected() || _socket->Connecting()) return nullptr;
  if (SessionWatcher && SessionWatcher->Session() == Connectivity::SessionMode::Offline) {
    // No retry while offline: Connect starts again.
    UnscheduleTimers();
    _onError.Raise(Error(0, OfflineText));
    return nullptr;
  }
  _active = true;
  ScheduleTimers();
  // SendHello runs later from this callback, which is why it checks again that the connection is
  // still wanted.
  return _connection->Start([this] { SendHello(); });
}

// Decides whether the token may go to the current endpoint: yes over wss, and otherwise only to a
// loopback host or, in a debug build, when the config allows it. A refusal also stops the
// connection and its retries.
bool ConnectionManager::EndpointAllowsCredentials() {
  const std::vector<std::string> urls = _socket->Urls();
  // Takes the URL in use, else the first configured one, else an empty string, which is refused
  // below unless it parses to an allowed host.
  const std::string url = _socket->ConnectedUrl().value_or(urls.empty() ? std::string() : urls.front());
  const std::optional<WebSockets::WebSocketUrl> parsed = WebSockets::WebSocketUrl::Parse(url);
  std::string scheme = parsed ? parsed->Scheme : std::string();
  // Schemes ignore case, so "WSS" must count as "wss". The unsigned char parameter matters because
  // tolower is undefined for negative values.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme == "wss") return true;
  const std::string host = parsed ? parsed->Host : url;
  // The configuration is data: a release build never lets it send the token in the clear.
  const bool allowed = _config->AllowUnencryptedJoin && _debugBuild;
  // A URL that does not parse is refused even if unencrypted joins are allowed; its whole text
  // then serves as the host in the error.
  if (parsed && (Hardware::ProxyAddress::IsLoopback(host) || allowed)) {
    if (!_unencryptedWarned) Log::w("Sending the credentials unencrypted to " + host);
    _unencryptedWarned = true;
    return true;
  }
  const std::string text = UnencryptedText + host;
  Log::e(text);
  // Not retried: the endpoint will not change until the next Connect.
  _active = false;
  UnscheduleTimers();
  _onError.Raise(Error(0, text));
  _connection->Stop(nullptr);
  return false;
}

void ConnectionManager::SendHello() {
  // Disconnect or Dispose may have run between the start and this callback.
  if (!_active || _disposed) return;
  if (!EndpointAllowsCredentials()) return;
  // A forced user wins over the user service; with neither, the fields are those of a default
  // UserData.
  const UserData user = ForcedUser ? *ForcedUser : (UserService ? UserData(*UserService) : UserData());
  AttrPtr<AttrDic> details = MakeAttr<AttrDic>();
  // Sent as the signed 64-bit integer of the same bits.
  details->SetValue("user_id", static_cast<int64_t>(user.UserId));
  details->SetValue("security_token", user.SecurityToken);
  details->SetValue("device_uid", DeviceInfo ? DeviceInfo->Uid() : std::string());
  std::shared_ptr<Hardware::IAppInfo> appInfo = DeviceInfo ? DeviceInfo->AppInfo() : nullptr;
  details->SetValue("country", appInfo ? appInfo->Country() : std::string());
  details->SetValue("platform", DeviceInfo ? DeviceInfo->Platform() : std::string());
  details->SetValue("language",
                    Language ? Language() : (DeviceInfo ? DeviceInfo->Language() : std::string()));
  if (_debug) {
    // Masks the token in a clone, since changing `details` itself would send the stars to the
    // server.
    AttrPtr<AttrDic> shown = details->Clone()->AsDic();
    shown->SetValue("security_token", "***");
    Log::d(Utils::Format("HELLO to {0}: {1}", _socket->ConnectedUrl().value_or(""),
                         JsonAttrSerializer().SerializeString(shown)));
  }
  // Set before Join, because OnJoined clears it: set afterwards, it would stay true if the answer
  // came during the call.
  _joinPending = true;
  LifeGuard alive = _life.Guard();
  _connection->Join(
      _config->Realm, details,
      [this, alive](const std::optional<Error>& error, int64_t sessionId, const AttrPtr<AttrDic>& d) {
        if (!alive.Alive()) return;
        OnJoined(error, sessionId, d);
      });
}

// A refused join ends here with _joined still false and no event raised. On success, the
// subscriptions are made before listeners hear of the services, and _joined is set only after
// that. Requests queued from a services listener therefore wait, while those queued from an
// _onConnected listener may leave at once.
void ConnectionManager::OnJoined(const std::optional<Error>& error, int64_t,
                                 const AttrPtr<AttrDic>& details) {
  _joinPending = false;
  if (error && error->HasError()) return;
  AttrPtr<AttrDic> services;
  if (details) {
    const AttrPtr<Attr> node = details->Get(ServicesKey);
    if (node && node->IsDic()) services = node->AsDic();
  }
  // Listeners get an empty dictionary, not null, when the router sent no usable services.
  if (!services) services = MakeAttr<AttrDic>();
  const AttrPtr<Attr> notification = services->Get(NotificationsServiceKey);
  if (notification && notification->IsDic()) ProcessNotificationServices(services);
  _onProcessServices.Raise(services);
  _joined = true;
  _onConnected.Raise();
}

// Counts nested containers, with the outermost as level one; plain values and null add none. With
// limit 1, {a: 1} passes, while {a: {}} is too deep because the inner dictionary is reached with
// limit 0. The recursion stops at the limit, so hostile nesting cannot exhaust the stack here.
bool ConnectionManager::DeeperThan(const AttrPtr<Attr>& attr, int limit) {
  if (!attr || attr->IsValue()) return false;
  if (limit <= 0) return true;
  if (attr->IsDic()) {
    for (const auto& [key, value] : *attr->AsDic())
      if (DeeperThan(value, limit - 1)) return true;
  } else if (attr->IsList()) {
    const AttrPtr<AttrList> list = attr->AsList();
    for (int32_t i = 0; i < list->Count(); ++i)
      if (DeeperThan(list->Get(i), limit - 1)) return true;
  }
  return false;
}

// Reads server data without trusting its shape: a node of the wrong kind is skipped and the rest
// is still used.
NotificationServices ConnectionManager::ReadNotificationServices(const AttrPtr<AttrDic>& services) {
  NotificationServices out;
  if (!services) return out;
  const AttrPtr<Attr> notificationNode = services->Get(NotificationsServiceKey);
  if (!notificationNode || !notificationNode->IsDic()) return out;
  const AttrPtr<AttrDic> notification = notificationNode->AsDic();

  const AttrPtr<Attr> topicsNode = notification->Get(TopicsKey);
  if (topicsNode && topicsNode->IsList()) {
    const AttrPtr<AttrList> topics = topicsNode->AsList();
    int32_t count = topics->Count();
    if (count > static_cast<int32_t>(MaxTopics)) {
      Log::e(Utils::Format("Notification topics cut to {0} of {1}", MaxTopics, count));
      count = static_cast<int32_t>(MaxTopics);
    }
    for (int32_t i = 0; i < count; ++i) {
      const AttrPtr<Attr> topic = topics->Get(i);
      if (!topic || !topic->IsDic()) continue;
      const AttrPtr<Attr> id = topic->AsDic()->Get(SubscriptionIdTopicKey);
      if (id && id->IsValue()) out.SubscriptionIds.push_back(id->AsValue()->ToLong());
    }
  }

  const AttrPtr<Attr> pendingNode = notification->Get(PendingKey);
  if (pendingNode && pendingNode->IsDic()) {
    for (const auto& [key, value] : *pendingNode->AsDic()) {
      if (!value || !value->IsDic()) continue;
      if (DeeperThan(value, MaxNotificationDepth)) {
        Log::e("Pending notification dropped: nested too deep");
        continue;
      }
      const AttrPtr<AttrDic> entry = value->AsDic();
      const AttrPtr<Attr> type = entry->Get(NotificationTypeKey);
      const AttrPtr<Attr> payload = entry->Get(NotificationPayloadKey);
      // An entry without a usable type or payload is kept, with type 0 or an empty dictionary in
      // their place.
      out.Pending.emplace_back(type && type->IsValue() ? type->AsValue()->ToInt() : 0,
                               payload && payload->IsDic() ? payload->AsDic() : MakeAttr<AttrDic>());
    }
  }
  return out;
}

// Subscribes to the live topics first, even when nobody listens for pending notifications; the
// early return skips only the delivery of those.
void ConnectionManager::ProcessNotificationServices(const AttrPtr<AttrDic>& services) {
  const NotificationServices read = ReadNotificationServices(services);
  for (const int64_t id : read.SubscriptionIds)
    _connection->AutoSubscribe(WAMP::Subscriber::Subscription(id, NotificationTopicName),
                               [this](const AttrPtr<AttrList>&, const AttrPtr<AttrDic>& kwargs) {
                                 OnLiveNotification(NotificationTopicType, kwargs);
                               });
  if (_onPendingNotification.Empty()) return;
  for (const auto& [type, payload] : read.Pending)
    _onPendingNotification.Raise(type, NotificationTopicType, payload);
}

void ConnectionManager::OnLiveNotification(const std::string& topic, const AttrPtr<AttrDic>& kwargs) {
  if (_onNotificationReceived.Empty()) return;
  // An event without a keyword dictionary names no type: nothing to hand on.
  if (!kwargs) return;
  if (DeeperThan(kwargs, MaxNotificationDepth)) return Log::e("Notification dropped: nested too deep");
  const AttrPtr<Attr> type = kwargs->Get(NotificationTypeKey);
  // A missing type is passed on as 0, and listeners receive the whole keyword dictionary as the
  // payload.
  _onNotificationReceived.Raise(type && type->IsValue() ? type->AsValue()->ToInt() : 0, topic, kwargs);
}

void ConnectionManager::AutosubscribeToTopic(const std::string& topic,
                                             const WAMP::Subscriber::Subscription& subscription) {
  _connection->AutoSubscribe(subscription,
                             [this, topic](const AttrPtr<AttrList>&, const AttrPtr<AttrDic>& kwargs) {
                               OnLiveNotification(topic, kwargs);
                             });
}

// Leaves a joined session and aborts one that is still joining. _joined must be read before it is
// cleared below. With _active off, a start callback that still arrives sends no hello.
void ConnectionManager::Disconnect() {
  if (_socket->Connected()) {
    if (_joined)
      _connection->Leave(nullptr, DisconnectReason);
    else if (_joinPending)
      _connection->AbortJoining();
  } else if (_socket->Connecting()) {
    _connection->AbortJoining();
  }
  _active = false;
  _joined = false;
  UnscheduleTimers();
  // Queued requests belong to the session that ended; their owners may be gone by the next.
  FailQueue();
}

// Takes the handler out before disposing the request and calls it last. The request is then
// already finished if the handler comes back into the manager.
void ConnectionManager::Fail(const RequestWrapper& entry, const Error& error) {
  if (entry.Type == RequestType::Call) {
    auto request = std::static_pointer_cast<WAMP::Caller::CallRequest>(entry.Request);
    WAMP::Caller::HandlerCall handler = std::move(request->CompletionHandler);
    request->Dispose();
    if (handler) handler(error, nullptr, nullptr);
  } else if (entry.Type == RequestType::Publish) {
    auto request = std::static_pointer_cast<WAMP::Publisher::PublishRequest>(entry.Request);
    WAMP::Publisher::OnPublished handler = std::move(request->CompletionHandler);
    request->Dispose();
    if (handler) handler(error, std::nullopt);
  }
}

void ConnectionManager::FailQueue() {
  std::deque<RequestWrapper> failed;
  // The handlers may queue new requests; these go into the emptied _pending and not into the list
  // being walked.
  failed.swap(_pending);
  const Error error(WAMP::ErrorCodes::ConnectionClosed, QueueDroppedText);
  for (const RequestWrapper& entry : failed) Fail(entry, error);
}

// _joined alone is not enough, since it stays true after the router ends the session until Update
// notices.
bool ConnectionManager::CanSend() const {
  return _joined && _connection->HasActiveSession() && _socket->Connected() && !_socket->InStandby();
}

void ConnectionManager::Enqueue(RequestType type, std::shared_ptr<WAMP::WAMPRequest> request) {
  if (_pending.size() >= MaxQueuedRequests) {
    // A full queue is not a dead socket: its own code, and one log line until the queue drains.
    if (!_overflowLogged) Log::e(Utils::Format("{0} ({1} waiting)", QueueFullText, MaxQueuedRequests));
    _overflowLogged = true;
    // The oldest request gives way to the new one. It leaves the queue before its handler runs,
    // because that handler may queue again.
    RequestWrapper oldest = std::move(_pending.front());
    _pending.pop_front();
    Fail(oldest, Error(WAMP::ErrorCodes::QueueFull, QueueFullText));
  }
  _pending.push_back(RequestWrapper{type, std::move(request)});
  // Out at once while the session carries it: the socket's thread writes it as it is handed over.
  if (CanSend()) SendQueued();
}

void ConnectionManager::SendQueued() {
  while (!_pending.empty()) {
    // Taken off the queue before it is sent, so a nested call to this method cannot send it twice.
    RequestWrapper entry = std::move(_pending.front());
    _pending.pop_front();
    switch (entry.Type) {
      case RequestType::Call:
        _connection->SendCall(std::static_pointer_cast<WAMP::Caller::CallRequest>(entry.Request));
        break;
      case RequestType::Publish:
        _connection->SendPublish(std::static_pointer_cast<WAMP::Publisher::PublishRequest>(entry.Request));
        break;
      default:
        throw Engyn::InvalidOperationError(
            Utils::Format("{0}{1}", UnknownRequestText, static_cast<int32_t>(entry.Type)));
    }
  }
  // The queue has drained, so the next overflow is logged again.
  _overflowLogged = false;
}

std::shared_ptr<WAMP::Caller::CallRequest> ConnectionManager::Call(const std::string& procedure,
                                                                   const AttrPtr<AttrList>& args,
                                                                   const AttrPtr<AttrDic>& kwargs,
                                                                   WAMP::Caller::HandlerCall onResult,
                                                                   std::weak_ptr<const void> owner) {
  LifeGuard alive = _life.Guard();
  // Worked out before the lambda moves `owner` away; afterwards the weak_ptr would look as if it
  // had never had one.
  const bool owned = HasOwner(owner);
  WAMP::Caller::HandlerCall wrapper =
      [this, alive, owned, owner = std::move(owner), onResult = std::move(onResult)](
          const std::optional<Error>& error, const AttrPtr<AttrList>& a, const AttrPtr<AttrDic>& k) {
        // The order matters: _onRPCError may be touched only while the manager lives, and it hears
        // of errors even if the caller's owner has gone. The caller's own handler is checked last.
        if (!alive.Alive()) return;
        if (error && error->HasError()) _onRPCError.Raise(*error);
        if (owned && owner.expired()) return;
        if (onResult) onResult(error, a, k);
      };
  std::shared_ptr<WAMP::Caller::CallRequest> request =
      _connection->CreateCall(procedure, args, kwargs, std::move(wrapper));
  // A request that could not be created is not queued, and its handler is not called from here.
  if (!request) return nullptr;
  Enqueue(RequestType::Call, request);
  return request;
}

std::shared_ptr<WAMP::Publisher::PublishRequest> ConnectionManager::Publish(
    const std::string& topic, const AttrPtr<AttrList>& args, const AttrPtr<AttrDic>& kwargs,
    WAMP::Publisher::OnPublished onComplete, std::weak_ptr<const void> owner) {
  // Read before onComplete is moved into the wrapper. Without a handler, the publish is created as
  // unacknowledged and the wrapper stays empty.
  const bool acknowledged = static_cast<bool>(onComplete);
  WAMP::Publisher::OnPublished wrapper;
  if (acknowledged) {
    const bool owned = HasOwner(owner);
    // Needs no life guard, unlike the wrapper in Call, because it does not touch the manager.
    wrapper = [owned, owner = std::move(owner), onComplete = std::move(onComplete)](
                  const std::optional<Error>& error, const std::optional<WAMP::Publisher::Publication>& pub) {
      if (owned && owner.expired()) return;
      onComplete(error, pub);
    };
  }
  std::shared_ptr<WAMP::Publisher::PublishRequest> request =
      _connection->CreatePublish(topic, args, kwargs, acknowledged, std::move(wrapper));
  if (!request) return nullptr;
  Enqueue(RequestType::Publish, request);
  return request;
}

void ConnectionManager::Update() {
  if (_joined && !_connection->HasActiveSession()) {
    // The router ended the session and kept the socket: drop the socket, so that the reconnect
    // timer opens a new one and joins again.
    _joined = false;
    _connection->Stop(nullptr);
    return;
  }
  if (!_socket->Connected() || _socket->InStandby() || !_joined) return;
  // Sends what piled up before the join or while the socket was in standby.
  SendQueued();
}

// Disconnect runs first, so queued requests still get their error. A second call does nothing.
void ConnectionManager::Dispose() {
  if (_disposed) return;
  Disconnect();
  _disposed = true;
  RemoveAppEventListeners();
  _appEvents = nullptr;
  if (_pingAction) _pingAction->Dispose();
  if (_reconnectAction) _reconnectAction->Dispose();
}

// Tells that the socket is open, not that the session is usable; _onConnected follows from
// OnJoined.
void ConnectionManager::OnClientConnected() {
  _onConnectionStablished.Raise();
}

// _active and the queue are left as they are, so the reconnect timer goes on and waiting requests
// can leave with the next session.
void ConnectionManager::OnClientDisconnected() {
  _joined = false;
  _onClosed.Raise();
}

void ConnectionManager::OnNetworkError(const Error& err) {
  _onError.Raise(err);
}

}  // namespace Lanternfold::Connection
