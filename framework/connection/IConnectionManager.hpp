#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Error.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/connection/ConnectionManagerConfig.hpp"
#include "framework/connection/WAMPConnection.hpp"
#include "framework/connection/WAMPRoleCaller.hpp"
#include "framework/connection/WAMPRolePublisher.hpp"
#include "framework/login/ILoginGenericData.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Connection {

// (type, topic, dictionary) of a notification.
using NotificationReceivedDelegate =
    Engyn::Action<int32_t, const std::string&, const Attributes::AttrPtr<Attributes::AttrDic>&>;
using NotificationEvent =
    Engyn::Event<int32_t, const std::string&, const Attributes::AttrPtr<Attributes::AttrDic>&>;

// The app's one realtime session with the back end.
class IConnectionManager : public Engyn::IDisposable {
 public:
  // The socket has connected.
  virtual Engyn::Event<>& OnConnectionStablished() = 0;
  // The session is joined.
  virtual Engyn::Event<>& OnConnected() = 0;
  // The socket has disconnected.
  virtual Engyn::Event<>& OnClosed() = 0;
  // The join's "services"; features read their own entries.
  virtual Engyn::Event<const Attributes::AttrPtr<Attributes::AttrDic>&>& OnProcessServices() = 0;
  virtual Engyn::Event<const Base::Error&>& OnError() = 0;
  virtual Engyn::Event<const Base::Error&>& OnRPCError() = 0;
  virtual NotificationEvent& OnNotificationReceived() = 0;
  virtual NotificationEvent& OnPendingNotification() = 0;

  virtual std::shared_ptr<ConnectionManagerConfig> Config() const = 0;
  // Throws on null; reschedules the timers while active.
  virtual void SetConfig(std::shared_ptr<ConnectionManagerConfig> config) = 0;
  // Joined.
  virtual bool IsConnected() const = 0;
  // RPCTimeout x (RPCRetries + 1) of the config.
  virtual float RPCTimeout() const = 0;
  virtual std::vector<std::string> Urls() const = 0;
  virtual std::optional<std::string> ConnectedUrl() const = 0;
  virtual bool DebugEnabled() const = 0;
  virtual void SetDebugEnabled(bool enabled) = 0;
  virtual std::shared_ptr<Login::ILoginGenericData> LoginGenericData() const = 0;
  virtual uint64_t UserId() const = 0;
  virtual std::shared_ptr<Base::IPlayerData> PlayerData() const = 0;

  virtual void AutosubscribeToTopic(const std::string& topic,
                                    const WAMP::Subscriber::Subscription& subscription) = 0;
  // The connection's start request, or null when nothing was started.
  virtual std::shared_ptr<WAMP::WAMPConnection::StartRequest> Connect() = 0;
  virtual std::shared_ptr<WAMP::WAMPConnection::StartRequest> Reconnect() = 0;
  virtual void Disconnect() = 0;
  // `owner`, when given, is held weakly: once it is gone the handler is skipped.
  virtual std::shared_ptr<WAMP::Publisher::PublishRequest> Publish(
      const std::string& topic, const Attributes::AttrPtr<Attributes::AttrList>& args,
      const Attributes::AttrPtr<Attributes::AttrDic>& kwargs, WAMP::Publisher::OnPublished onComplete,
      std::weak_ptr<const void> owner = {}) = 0;
  virtual std::shared_ptr<WAMP::Caller::CallRequest> Call(
      const std::string& procedure, const Attributes::AttrPtr<Attributes::AttrList>& args,
      const Attributes::AttrPtr<Attributes::AttrDic>& kwargs, WAMP::Caller::HandlerCall onResult,
      std::weak_ptr<const void> owner = {}) = 0;
};

}  // namespace Lanternfold::Connection
