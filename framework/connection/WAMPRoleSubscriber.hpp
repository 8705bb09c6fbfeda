#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/connection/WAMPConnection.hpp"
#include "framework/connection/WAMPRole.hpp"

namespace Lanternfold::WAMP::Subscriber {

class SubscribeRequest : public WAMPConnection::Request<OnSubscribed> {
 public:
  static constexpr int32_t IdIndex = 1;
  SubscribeRequest(Attributes::AttrPtr<Attributes::AttrList> data, HandlerSubscription handler,
                   std::string topic, OnSubscribed completionHandler)
      : Request(std::move(completionHandler)),
        Data(std::move(data)),
        Handler(std::move(handler)),
        Topic(std::move(topic)) {}
  // The SUBSCRIBE message.
  Attributes::AttrPtr<Attributes::AttrList> Data;
  // The event handler installed once the router confirms.
  HandlerSubscription Handler;
  std::string Topic;
};

class UnsubscribeRequest : public WAMPConnection::Request<OnUnsubscribed> {
 public:
  static constexpr int32_t IdIndex = 1;
  UnsubscribeRequest(Attributes::AttrPtr<Attributes::AttrList> data, OnUnsubscribed completionHandler)
      : Request(std::move(completionHandler)), Data(std::move(data)) {}
  // The UNSUBSCRIBE message.
  Attributes::AttrPtr<Attributes::AttrList> Data;
};

// The events of subscribed topics. Event handlers, keyed by subscription id, survive resets.
class WAMPRoleSubscriber final : public WAMPRole {
 public:
  using WAMPRole::WAMPRole;

  // Null without a session (the handler has error 1001).
  std::shared_ptr<SubscribeRequest> CreateSubscribe(const std::string& topic, HandlerSubscription handler,
                                                    OnSubscribed completionHandler);
  void SendSubscribe(const std::shared_ptr<SubscribeRequest>& request);
  // Drops the event handler at once; null without a session or for an unknown subscription id.
  std::shared_ptr<UnsubscribeRequest> CreateUnsubscribe(const Subscription& subscription,
                                                        OnUnsubscribed completionHandler);
  void SendUnsubscribe(const std::shared_ptr<UnsubscribeRequest>& request);
  // Installs the event handler of a subscription the router already made; sends nothing.
  void AutoSubscribe(const Subscription& subscription, HandlerSubscription handler);

  void ProcessSubscribed(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  void ProcessUnsubscribed(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  void ProcessEvent(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  void ProcessSubscribeError(int64_t requestId, const std::string& description);
  void ProcessUnsubscribeError(int64_t requestId, const std::string& description);

  void AddRoleDetails(const Attributes::AttrPtr<Attributes::AttrDic>& detailsDic) override;
  void ResetToInitialState() override;

 private:
  std::map<int64_t, HandlerSubscription> _handlers;
  std::map<int64_t, std::shared_ptr<SubscribeRequest>> _subscribes;
  std::map<int64_t, std::shared_ptr<UnsubscribeRequest>> _unsubscribes;
};

}  // namespace Lanternfold::WAMP::Subscriber
