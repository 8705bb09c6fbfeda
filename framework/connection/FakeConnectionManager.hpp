/*
 * Stands in for the realtime connection without a socket, a queue or timers. A test moves the
 * session with SetJoined, lets the feature make its calls, then inspects the records and plays the
 * server through Answer and Notify. The joined flag decides whether a call or publication is
 * recorded or refused on the spot. Nothing happens by itself: events and answers run synchronously
 * inside the method that causes them.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/connection/IConnectionManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Connection {

// For tests of the features that call through the connection: records calls and publications,
// answers them when told, and raises the events when told. Calls are accepted only while
// joined; otherwise the handler gets 1001 at once, as on the real manager.
class FakeConnectionManager : public Engyn::Object, public IConnectionManager {
 public:
  // Arguments are kept as shared pointers, not deep copies, so a change the caller makes to them
  // afterwards also shows in the record.
  struct RecordedCall {
    std::string Procedure;
    Attributes::AttrPtr<Attributes::AttrList> Args;
    Attributes::AttrPtr<Attributes::AttrDic> KwArgs;
    WAMP::Caller::HandlerCall OnResult;
    std::shared_ptr<WAMP::Caller::CallRequest> Request;
    // Set by Answer but not consulted by it: answering the same index again runs the handler
    // again.
    bool Answered = false;
  };
  struct RecordedPublish {
    std::string Topic;
    Attributes::AttrPtr<Attributes::AttrList> Args;
    Attributes::AttrPtr<Attributes::AttrDic> KwArgs;
    // Answer covers calls only. A test completes a publication by invoking this handler itself.
    WAMP::Publisher::OnPublished OnComplete;
  };

  // Only appended to here, so an index stays valid for Answer, while a reference to an element may
  // not survive the next Call.
  std::vector<RecordedCall> Calls;
  std::vector<RecordedPublish> Publications;
  std::vector<std::pair<std::string, WAMP::Subscriber::Subscription>> Autosubscriptions;
  int ConnectCalls = 0;
  int ReconnectCalls = 0;
  int DisconnectCalls = 0;
  uint64_t User = 0;
  std::vector<std::string> Endpoints;

  // Joins (raising OnConnectionStablished, OnProcessServices and OnConnected) or drops (OnClosed).
  void SetJoined(bool joined, const Attributes::AttrPtr<Attributes::AttrDic>& services = nullptr) {
    // Set before any event, so a handler of OnConnectionStablished can already call and publish.
    _joined = joined;
    // Raised even if the session was not joined before. Calls still open stay unanswered.
    if (!joined) return _onClosed.Raise();
    _onConnectionStablished.Raise();
    // Handlers get a dictionary in either case: an empty one replaces null.
    _onProcessServices.Raise(services ? services : Attributes::MakeAttr<Attributes::AttrDic>());
    _onConnected.Raise();
  }
  // Completes the call at `index` (OnRPCError first on an error, as the real manager).
  void Answer(size_t index, const std::optional<Base::Error>& error,
              const Attributes::AttrPtr<Attributes::AttrList>& args = nullptr,
              const Attributes::AttrPtr<Attributes::AttrDic>& kwargs = nullptr) {
    // An index past the last recorded call throws std::out_of_range.
    RecordedCall& call = Calls.at(index);
    call.Answered = true;
    if (error && error->HasError()) _onRPCError.Raise(*error);
    // Runs a copy of the handler. The handler may make another Call, whose push_back can move the
    // elements of Calls and destroy the function while it runs.
    if (WAMP::Caller::HandlerCall handler = call.OnResult) handler(error, args, kwargs);
  }
  void Notify(int32_t type, const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
              const std::string& topic = "notification") {
    // Works without a joined session too.
    _onNotificationReceived.Raise(type, topic, kwargs);
  }

  Engyn::Event<>& OnConnectionStablished() override { return _onConnectionStablished; }
  Engyn::Event<>& OnConnected() override { return _onConnected; }
  Engyn::Event<>& OnClosed() override { return _onClosed; }
  Engyn::Event<const Attributes::AttrPtr<Attributes::AttrDic>&>& OnProcessServices() override {
    return _onProcessServices;
  }
  Engyn::Event<const Base::Error&>& OnError() override { return _onError; }
  Engyn::Event<const Base::Error&>& OnRPCError() override { return _onRPCError; }
  NotificationEvent& OnNotificationReceived() override { return _onNotificationReceived; }
  NotificationEvent& OnPendingNotification() override { return _onPendingNotification; }
  std::shared_ptr<ConnectionManagerConfig> Config() const override { return _config; }
  void SetConfig(std::shared_ptr<ConnectionManagerConfig> config) override {
    // Null is ignored, so _config always points to an object; RPCTimeout dereferences it
    // unchecked.
    if (config) _config = std::move(config);
  }
  bool IsConnected() const override { return _joined; }
  float RPCTimeout() const override {
    // Retries come on top of the first attempt: with the defaults, 1 * (1 + 1) gives 2.
    return _config->RPCTimeout * static_cast<float>(_config->RPCRetries + 1);
  }
  std::vector<std::string> Urls() const override { return Endpoints; }
  std::optional<std::string> ConnectedUrl() const override {
    // While joined, the first endpoint counts as the connected one.
    if (!_joined || Endpoints.empty()) return std::nullopt;
    return Endpoints.front();
  }
  bool DebugEnabled() const override { return _debug; }
  void SetDebugEnabled(bool enabled) override { _debug = enabled; }
  std::shared_ptr<Login::ILoginGenericData> LoginGenericData() const override { return nullptr; }
  uint64_t UserId() const override { return User; }
  std::shared_ptr<Base::IPlayerData> PlayerData() const override { return nullptr; }
  void AutosubscribeToTopic(const std::string& topic,
                            const WAMP::Subscriber::Subscription& subscription) override {
    Autosubscriptions.emplace_back(topic, subscription);
  }
  std::shared_ptr<WAMP::WAMPConnection::StartRequest> Connect() override {
    // Counts the attempt but joins nothing and returns null, as Reconnect does; the test decides
    // about the join with SetJoined.
    ++ConnectCalls;
    return nullptr;
  }
  std::shared_ptr<WAMP::WAMPConnection::StartRequest> Reconnect() override {
    ++ReconnectCalls;
    return nullptr;
  }
  void Disconnect() override {
    ++DisconnectCalls;
    // Ends the session without raising OnClosed. Use SetJoined(false) to let listeners see the
    // close.
    _joined = false;
  }
  std::shared_ptr<WAMP::Publisher::PublishRequest> Publish(
      const std::string& topic, const Attributes::AttrPtr<Attributes::AttrList>& args,
      const Attributes::AttrPtr<Attributes::AttrDic>& kwargs, WAMP::Publisher::OnPublished onComplete,
      std::weak_ptr<const void> = {}) override {
    if (!_joined) {
      // 1001 is ErrorCodes::NoSession. Unlike a refused Call, this raises no OnRPCError, and
      // nothing is recorded.
      if (onComplete) onComplete(Base::Error(1001, ""), std::nullopt);
      return nullptr;
    }
    // Copies the handler into the record; the next line moves it away, so the order matters.
    Publications.push_back({topic, args, kwargs, onComplete});
    return std::make_shared<WAMP::Publisher::PublishRequest>(nullptr, topic, std::move(onComplete));
  }
  std::shared_ptr<WAMP::Caller::CallRequest> Call(const std::string& procedure,
                                                  const Attributes::AttrPtr<Attributes::AttrList>& args,
                                                  const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
                                                  WAMP::Caller::HandlerCall onResult,
                                                  std::weak_ptr<const void> = {}) override {
    if (!_joined) {
      const Base::Error error(1001, "");
      // Listeners hear of the error before the handler does, the same order as in Answer.
      _onRPCError.Raise(error);
      if (onResult) onResult(error, nullptr, nullptr);
      return nullptr;
    }
    // Built first because it copies onResult, which the next line moves into the record. Record
    // and caller share this one request.
    auto request = std::make_shared<WAMP::Caller::CallRequest>(nullptr, onResult);
    Calls.push_back({procedure, args, kwargs, std::move(onResult), request});
    return request;
  }
  // Leaves the records and the joined flag in place, so they can be checked after disposal.
  void Dispose() override {}

 private:
  std::shared_ptr<ConnectionManagerConfig> _config = std::make_shared<ConnectionManagerConfig>();
  bool _joined = false;
  bool _debug = false;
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
