#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Error.hpp"
#include "framework/connection/INetworkClient.hpp"
#include "framework/connection/WAMPRequest.hpp"
#include "framework/connection/WAMPRoleHandlers.hpp"

namespace Lanternfold::WAMP {

class WAMPRole;
namespace Caller {
class WAMPRoleCaller;
class CallRequest;
}  // namespace Caller
namespace Publisher {
class WAMPRolePublisher;
class PublishRequest;
}  // namespace Publisher
namespace Subscriber {
class WAMPRoleSubscriber;
class SubscribeRequest;
class UnsubscribeRequest;
}  // namespace Subscriber

// The client end of a WAMP v2 session in JSON text, one message per transport message: opens and
// closes the transport, joins and leaves, owns the one request-id counter, and parses and dispatches
// every incoming message to itself or to its publisher, caller and subscriber roles. Main thread only.
//
// Every incoming message is outside input. One that breaks the message structure is logged as an
// error, with the frame cut by Engyn::LoggedText, and changes nothing; exceptions thrown by
// completion handlers pass through to whatever delivered the message.
class WAMPConnection final : public Network::INetworkClientDelegate,
                             public Network::INetworkMessageReceiver,
                             public Engyn::IDisposable {
 public:
  template <class T>
  class Request : public WAMPRequest {
   public:
    explicit Request(T completionHandler) : CompletionHandler(std::move(completionHandler)) {}
    void Dispose() override { CompletionHandler = nullptr; }
    T CompletionHandler;
  };

  using OnJoinCompleted = std::function<void(const std::optional<Base::Error>& error, int64_t sessionId,
                                             const Attributes::AttrPtr<Attributes::AttrDic>& details)>;
  using OnLeft = std::function<void(const std::optional<Base::Error>& error, const std::string& reason)>;
  using StartRequest = Request<std::function<void()>>;
  using StopRequest = Request<std::function<void()>>;
  using JoinRequest = Request<OnJoinCompleted>;
  using LeaveRequest = Request<OnLeft>;

  static constexpr std::string_view InvalidCodeMsg = "Received invalid WAMP message code: ";
  // The transport's bound on one message.
  static constexpr size_t MaxFrameLength = 1 << 20;
  // Deeper frames are refused before they are parsed.
  static constexpr int MaxFrameDepth = 32;

  explicit WAMPConnection(std::shared_ptr<Network::INetworkClient> networkClient);
  ~WAMPConnection() override;
  WAMPConnection(const WAMPConnection&) = delete;
  WAMPConnection& operator=(const WAMPConnection&) = delete;

  const std::shared_ptr<Network::INetworkClient>& NetworkClient() const { return _networkClient; }
  // Diagnostics only; changes no behaviour.
  bool Debug() const { return _debug; }
  void SetDebug(bool debug) { _debug = debug; }

  std::shared_ptr<StartRequest> Start(std::function<void()> completionHandler);
  std::shared_ptr<StopRequest> Stop(std::function<void()> completionHandler);
  // Null when refused (the handler has the error).
  std::shared_ptr<JoinRequest> Join(const std::string& realm,
                                    const Attributes::AttrPtr<Attributes::AttrDic>& additionalDetailsDic,
                                    OnJoinCompleted completionHandler);
  bool AbortJoining();
  // Null when refused (the handler has the error).
  std::shared_ptr<LeaveRequest> Leave(OnLeft completionHandler, const std::string& reason);
  bool HasActiveSession() const { return _sessionId != 0; }
  int64_t GetAndIncrementRequestId() { return _requestId++; }
  void SendData(const Attributes::AttrPtr<Attributes::Attr>& data);
  // Fails the pending requests with 1009 and sets the request id back to 0; the session id stays.
  void ResetToInitialState();

  // The role forwarders: a request is created (its message built, without an id) and sent later.
  std::shared_ptr<Caller::CallRequest> CreateCall(const std::string& procedure,
                                                  const Attributes::AttrPtr<Attributes::AttrList>& args,
                                                  const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
                                                  Caller::HandlerCall resultHandler);
  void SendCall(const std::shared_ptr<Caller::CallRequest>& request);
  std::shared_ptr<Publisher::PublishRequest> CreatePublish(
      const std::string& topic, const Attributes::AttrPtr<Attributes::AttrList>& args,
      const Attributes::AttrPtr<Attributes::AttrDic>& kwargs, bool acknowledged,
      Publisher::OnPublished completionHandler);
  void SendPublish(const std::shared_ptr<Publisher::PublishRequest>& request);
  std::shared_ptr<Subscriber::SubscribeRequest> CreateSubscribe(const std::string& topic,
                                                                Subscriber::HandlerSubscription handler,
                                                                Subscriber::OnSubscribed completionHandler);
  void SendSubscribe(const std::shared_ptr<Subscriber::SubscribeRequest>& request);
  std::shared_ptr<Subscriber::UnsubscribeRequest> CreateUnsubscribe(
      const Subscriber::Subscription& subscription, Subscriber::OnUnsubscribed completionHandler);
  void SendUnsubscribe(const std::shared_ptr<Subscriber::UnsubscribeRequest>& request);
  void AutoSubscribe(const Subscriber::Subscription& subscription, Subscriber::HandlerSubscription handler);

  // The role messages, built with 0 where the request id goes.
  static Attributes::AttrPtr<Attributes::AttrList> CreateCallData(
      const std::string& procedure, const Attributes::AttrPtr<Attributes::AttrList>& args,
      const Attributes::AttrPtr<Attributes::AttrDic>& kwargs);
  static Attributes::AttrPtr<Attributes::AttrList> CreatePublishData(
      const std::string& topic, const Attributes::AttrPtr<Attributes::AttrList>& args,
      const Attributes::AttrPtr<Attributes::AttrDic>& kwargs, bool acknowledged);
  static Attributes::AttrPtr<Attributes::AttrList> CreateSubscribeData(const std::string& topic);
  static Attributes::AttrPtr<Attributes::AttrList> CreateUnsubscribeData(int64_t subscriptionId);
  // InvalidCodeMsg and the code in decimal.
  static std::string GetInvalidCodeMessage(int32_t code);

  void Dispose() override;

  // INetworkClientDelegate
  void OnClientConnected() override;
  void OnClientDisconnected() override;
  void OnMessageReceived(const Network::NetworkMessageData& data) override {}
  void OnNetworkError(const Base::Error& err) override;
  // INetworkMessageReceiver: every incoming message.
  void OnMessageReceived(const Network::NetworkMessageData& data, IO::IReader& reader) override;

 private:
  void Receive(const std::string& text);
  void Dispatch(const Attributes::AttrPtr<Attributes::AttrList>& msg, int32_t code);
  void ProcessWelcome(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  void ProcessAbort(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  void ProcessGoodbye(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  void ProcessError(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  void SendGoodbye(const std::string& reason);

  std::shared_ptr<Network::INetworkClient> _networkClient;
  bool _debug = false;
  bool _stopped = false;
  bool _goodbyeSent = false;
  int64_t _sessionId = 0;
  int64_t _requestId = 0;
  Attributes::JsonAttrParser _parser;
  std::unique_ptr<Publisher::WAMPRolePublisher> _publisher;
  std::unique_ptr<Caller::WAMPRoleCaller> _caller;
  std::unique_ptr<Subscriber::WAMPRoleSubscriber> _subscriber;
  // In role order: publisher, caller, subscriber.
  std::vector<WAMPRole*> _roles;
  std::shared_ptr<StartRequest> _startRequest;
  std::shared_ptr<StopRequest> _stopRequest;
  std::shared_ptr<JoinRequest> _joinRequest;
  std::shared_ptr<LeaveRequest> _leaveRequest;
  bool _disposed = false;
};

}  // namespace Lanternfold::WAMP
