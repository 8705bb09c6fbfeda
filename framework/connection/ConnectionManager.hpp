/*
 * Declares a manager that keeps one WAMP session on top of a web socket client, with the limits
 * and key names used to read what a join announces. Control enters from three sides: callers
 * through IConnectionManager, the socket through the INetworkClientDelegate callbacks, and the
 * scheduler through Update. These paths share the joined flag and the queue of waiting requests,
 * and no lock guards them, so they all have to run on the same thread. Results leave through the
 * events and through the handler given with each request. The collaborators have to be filled in
 * before the first connect.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/DebugUtils.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/connection/IWebSocketClient.hpp"
#include "framework/connection/RequestWrapper.hpp"
#include "framework/connection/WAMPRoleSubscriber.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/ScheduledAction.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Connection {

// What a join's "services" say about notifications: the topics to subscribe and the
// notifications that waited for this session. Outside input, bounded when read.
struct NotificationServices {
  std::vector<int64_t> SubscriptionIds;
  // (type, payload) in the order given.
  std::vector<std::pair<int32_t, Attributes::AttrPtr<Attributes::AttrDic>>> Pending;
};

// Keeps the app's one realtime session: connects with the login's endpoints, joins with the
// player's credentials and device facts, subscribes to the announced notification topics, sends
// calls and publications at once while a joined session can carry them (queued until then),
// pings, retries every interval while wanted and follows the app into the background. Answers
// and events still arrive with the socket's update. Main thread only.
class ConnectionManager final : public Engyn::Object,
                                public IConnectionManager,
                                public Network::INetworkClientDelegate,
                                public Utils::IUpdateable {
 public:
  // The credentials of HELLO. The privilege token is never sent.
  struct UserData {
    // A default-constructed value has id 0 and empty tokens.
    uint64_t UserId = 0;
    std::string SecurityToken;
    std::string PrivilegeToken;
    UserData() = default;
    // Leaves PrivilegeToken empty, so credentials forced through ForcedUser carry one only if it
    // is assigned afterwards.
    UserData(uint64_t userId, std::string securityToken)
        : UserId(userId), SecurityToken(std::move(securityToken)) {}
    // Explicit, so a user service is not silently turned into a copy of its credentials where a
    // UserData is expected.
    explicit UserData(Login::IUserService& users);
  };

  static constexpr const char* ServicesKey = "services";
  // Has the same text as NotificationTopicType but another role: this one is a key in the services
  // dictionary, the other a topic type. Changing one leaves the other as it was.
  static constexpr const char* NotificationsServiceKey = "notification";
  static constexpr const char* TopicsKey = "topics";
  static constexpr const char* SubscriptionIdTopicKey = "subscription_id";
  static constexpr const char* PendingKey = "pending";
  static constexpr const char* NotificationTypeKey = "type";
  static constexpr const char* NotificationPayloadKey = "payload";
  static constexpr const char* NotificationTopicType = "notification";
  static constexpr const char* NotificationTopicName = "notifications";
  // The largest 32-bit int, as is the next constant. No listener can register with a higher
  // number, though another may tie with it.
  static constexpr int WillGoBackgroundPriority = 2147483647;
  static constexpr int WasOnBackgroundPriority = 2147483647;
  static constexpr const char* DisconnectReason = "Disconnect requested";
  static constexpr const char* NoSchedulerText =
      "Failed to schedule ping actions. Scheduler instance is not available.";
  static constexpr const char* NullConfigText = "ConnectionManager Config cannot be null";
  static constexpr const char* UnknownRequestText = "ConnectionManager cannot store requests of type: ";
  static constexpr const char* OfflineText = "No realtime connection in an offline session";
  static constexpr const char* UnencryptedText =
      "Refusing to send the credentials over an unencrypted connection to ";
  static constexpr const char* QueueDroppedText = "Request dropped before it was sent";
  static constexpr const char* QueueFullText = "Request dropped: too many requests waiting to be sent";
  // Bounds on what the peer announces and sends.
  static constexpr size_t MaxQueuedRequests = 256;
  static constexpr size_t MaxTopics = 64;
  // An int and not a size_t like the other bounds, because DeeperThan takes its limit as an int.
  static constexpr int MaxNotificationDepth = 16;

  // Property entries go through a getter and a setter, so whatever the setter does besides storing
  // also happens on injection. Field entries name a public member directly, so nothing in this
  // class runs when they are filled.
  static void DescribeDependencies(Dependency::InjectionDescriptor<ConnectionManager>& d) {
    d.Property(&ConnectionManager::AppEvents, &ConnectionManager::SetAppEvents,
               Dependency::RequiredDependency());
    d.Property(&ConnectionManager::LoginGenericData, &ConnectionManager::SetLoginGenericData,
               Dependency::RequiredDependency());
    d.Property(&ConnectionManager::PlayerData, &ConnectionManager::SetPlayerData,
               Dependency::RequiredDependency());
    // The one optional entry. Code that uses _scheduler has to cope with null, and NoSchedulerText
    // is the message for pings that cannot be scheduled.
    d.Property(&ConnectionManager::Scheduler, &ConnectionManager::SetScheduler,
               Dependency::OptionalDependency());
    d.Field(&ConnectionManager::SessionWatcher, Dependency::RequiredDependency());
    d.Field(&ConnectionManager::UserService, Dependency::RequiredDependency());
    d.Field(&ConnectionManager::DeviceInfo, Dependency::RequiredDependency());
  }

  // The client must not be null: the inline socket queries below dereference it without a check.
  // The config may be omitted.
  ConnectionManager(std::shared_ptr<Network::IWebSocketClient> client,
                    std::shared_ptr<ConnectionManagerConfig> config = nullptr);
  ~ConnectionManager() override;
  // The network client reaches its delegate through a plain pointer, so the manager's address must
  // not change. Deleting the copies also keeps the compiler from adding moves.
  ConnectionManager(const ConnectionManager&) = delete;
  ConnectionManager& operator=(const ConnectionManager&) = delete;

  // Collaborators; the container fills them.
  std::shared_ptr<Connectivity::ISessionWatcher> SessionWatcher;
  // Public and replaceable at any time, with no setter to notice it; a new service does not by
  // itself affect a session that has already joined.
  std::shared_ptr<Login::IUserService> UserService;
  std::shared_ptr<Hardware::IDeviceInfo> DeviceInfo;
  // The game's language; the localisation sits above this folder. The device's when unset.
  std::function<std::string()> Language;
  // Replaces the user service's credentials in HELLO when set.
  std::optional<UserData> ForcedUser;

  // Returns a reference to the member, not a new owner. Copy the pointer if it has to survive a
  // later SetAppEvents; the same goes for Scheduler.
  const std::shared_ptr<AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);
  const std::shared_ptr<Utils::IUpdateScheduler>& Scheduler() const { return _scheduler; }
  void SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  // Only stores the pointer: no reconnect and no event follows, so new data counts from the next
  // time it is read.
  void SetLoginGenericData(std::shared_ptr<Login::ILoginGenericData> data) {
    _loginGenericData = std::move(data);
  }
  void SetPlayerData(std::shared_ptr<Base::IPlayerData> data) { _playerData = std::move(data); }

  // Borrowed from a unique_ptr that this manager owns. Use the reference at once and don't store
  // it, since it dangles as soon as that object is destroyed or replaced.
  WAMP::WAMPConnection& Connection() { return *_connection; }
  // These three describe the socket alone. An open socket has not joined yet, so IsSocketConnected
  // can be true while IsConnected is still false.
  bool IsSocketConnected() const { return _socket->Connected(); }
  bool IsSocketConnecting() const { return _socket->Connecting(); }
  bool IsSocketInStandby() const { return _socket->InStandby(); }
  // Counts the requests held in _pending, not those already sent and waiting for an answer.
  size_t QueuedRequests() const { return _pending.size(); }

  // Reads "notification" of a join's services: at most MaxTopics topics; a pending value deeper
  // than MaxNotificationDepth is dropped with a log line.
  static NotificationServices ReadNotificationServices(
      const Attributes::AttrPtr<Attributes::AttrDic>& services);
  // Whether a tree nests deeper than `limit` levels below itself.
  static bool DeeperThan(const Attributes::AttrPtr<Attributes::Attr>& attr, int limit);

  // IConnectionManager
  Engyn::Event<>& OnConnectionStablished() override { return _onConnectionStablished; }
  Engyn::Event<>& OnConnected() override { return _onConnected; }
  Engyn::Event<>& OnClosed() override { return _onClosed; }
  // The dictionary pointer arrives by reference and is good for the length of the call. A handler
  // that needs it later has to copy the pointer.
  Engyn::Event<const Attributes::AttrPtr<Attributes::AttrDic>&>& OnProcessServices() override {
    return _onProcessServices;
  }
  Engyn::Event<const Base::Error&>& OnError() override { return _onError; }
  Engyn::Event<const Base::Error&>& OnRPCError() override { return _onRPCError; }
  // Handlers receive the type, the topic and the payload, in that order. OnPendingNotification has
  // the same signature, so one handler can serve both.
  NotificationEvent& OnNotificationReceived() override { return _onNotificationReceived; }
  NotificationEvent& OnPendingNotification() override { return _onPendingNotification; }
  // Hands out the live object, not a copy. Since it is not const, a write through this pointer
  // changes the values the manager itself reads.
  std::shared_ptr<ConnectionManagerConfig> Config() const override { return _config; }
  void SetConfig(std::shared_ptr<ConnectionManagerConfig> config) override;
  // True for a joined session only; an open socket is not enough.
  bool IsConnected() const override { return _joined; }
  float RPCTimeout() const override;
  std::vector<std::string> Urls() const override { return _socket->Urls(); }
  std::optional<std::string> ConnectedUrl() const override { return _socket->ConnectedUrl(); }
  bool DebugEnabled() const override { return _debug; }
  void SetDebugEnabled(bool enabled) override;
  // Whether this is a debug build (the configuration's AllowUnencryptedJoin counts only in one);
  // a test seam.
  void SetDebugBuild(bool debug) { _debugBuild = debug; }
  // Null until the container or a caller has set it, and PlayerData likewise.
  std::shared_ptr<Login::ILoginGenericData> LoginGenericData() const override { return _loginGenericData; }
  uint64_t UserId() const override;
  std::shared_ptr<Base::IPlayerData> PlayerData() const override { return _playerData; }
  void AutosubscribeToTopic(const std::string& topic,
                            const WAMP::Subscriber::Subscription& subscription) override;
  std::shared_ptr<WAMP::WAMPConnection::StartRequest> Connect() override;
  std::shared_ptr<WAMP::WAMPConnection::StartRequest> Reconnect() override;
  void Disconnect() override;
  // The owner is watched, not kept alive, and as weak_ptr<const void> it can be an object of any
  // type. With the default, an empty weak_ptr, expired() is true as well, so expired() alone
  // cannot tell "no owner given" from "owner gone".
  std::shared_ptr<WAMP::Publisher::PublishRequest> Publish(
      const std::string& topic, const Attributes::AttrPtr<Attributes::AttrList>& args,
      const Attributes::AttrPtr<Attributes::AttrDic>& kwargs, WAMP::Publisher::OnPublished onComplete,
      std::weak_ptr<const void> owner = {}) override;
  std::shared_ptr<WAMP::Caller::CallRequest> Call(const std::string& procedure,
                                                  const Attributes::AttrPtr<Attributes::AttrList>& args,
                                                  const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
                                                  WAMP::Caller::HandlerCall onResult,
                                                  std::weak_ptr<const void> owner = {}) override;
  void Dispose() override;

  // IUpdateable: sends the queue while the session can carry it.
  void Update() override;

  // INetworkClientDelegate
  void OnClientConnected() override;
  void OnClientDisconnected() override;
  // Empty because this callback brings only the message's data. The body goes to the registered
  // INetworkMessageReceiver objects, which get a reader for it.
  void OnMessageReceived(const Network::NetworkMessageData&) override {}
  void OnNetworkError(const Base::Error& err) override;

 private:
  void ScheduleTimers();
  void UnscheduleTimers();
  void SendHello();
  bool EndpointAllowsCredentials();
  void OnJoined(const std::optional<Base::Error>& error, int64_t sessionId,
                const Attributes::AttrPtr<Attributes::AttrDic>& details);
  void ProcessNotificationServices(const Attributes::AttrPtr<Attributes::AttrDic>& notification);
  void OnLiveNotification(const std::string& topic, const Attributes::AttrPtr<Attributes::AttrDic>& kwargs);
  bool CanSend() const;
  void Enqueue(RequestType type, std::shared_ptr<WAMP::WAMPRequest> request);
  void SendQueued();
  // Static: it works from the entry and the error alone, so it can also serve an entry that has
  // already left _pending.
  static void Fail(const RequestWrapper& entry, const Base::Error& error);
  void FailQueue();
  void ResetConnection();
  std::vector<std::string> LoginEndpoints() const;
  // Takes the same path as a caller's Disconnect, so a restart leaves the manager in the same
  // state as an explicit disconnect.
  void OnGameWillRestart() { Disconnect(); }
  // Passed straight to the socket. Neither this nor OnWasOnBackground touches the joined flag or
  // the queue here.
  void OnWillGoBackground() { _socket->OnWillGoBackground(); }
  void OnWasOnBackground() { _socket->OnWasOnBackground(); }
  void RemoveAppEventListeners();

  // Members are destroyed in reverse order of declaration, so _connection, the queue and the
  // timers go while this pointer still holds the socket.
  std::shared_ptr<Network::IWebSocketClient> _socket;
  std::unique_ptr<WAMP::WAMPConnection> _connection;
  std::shared_ptr<ConnectionManagerConfig> _config;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
  std::shared_ptr<Login::ILoginGenericData> _loginGenericData;
  std::shared_ptr<Base::IPlayerData> _playerData;
  // Declared after _scheduler, so both actions are destroyed before the manager lets go of the
  // scheduler.
  std::unique_ptr<Utils::ScheduledAction> _pingAction;
  std::unique_ptr<Utils::ScheduledAction> _reconnectAction;
  // Oldest request at the front. A deque makes it cheap to add at the back and to drop from the
  // front, which is where the request given up with QueueFull (1010) is.
  std::deque<RequestWrapper> _pending;
  bool _active = false;
  bool _joined = false;
  bool _joinPending = false;
  bool _debug = false;
  bool _unencryptedWarned = false;
  bool _overflowLogged = false;
  // Read once when the manager is built; SetDebugBuild then changes it for this instance alone.
  bool _debugBuild = Base::DebugUtils::IsDebugBuild();
  bool _disposed = false;
  // Lets a late completion see that this manager is gone.
  Liveness _life;

  // The events come last and are therefore destroyed first, ahead of _life, _pending and
  // _connection. Code that runs while those are torn down must not raise them.
  Engyn::Event<> _onConnectionStablished;
  Engyn::Event<> _onConnected;
  Engyn::Event<> _onClosed;
  Engyn::Event<const Attributes::AttrPtr<Attributes::AttrDic>&> _onProcessServices;
  Engyn::Event<const Base::Error&> _onError;
  Engyn::Event<const Base::Error&> _onRPCError;
  NotificationEvent _onNotificationReceived;
  NotificationEvent _onPendingNotification;
};

}  // namespace Lanternfold::Connection
