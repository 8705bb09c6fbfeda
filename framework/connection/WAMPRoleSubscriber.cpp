/*
 * Manages topic subscriptions and delivers their events. A request is built by a Create method and
 * filed under its request id by the matching Send method; the router's confirmation or error then
 * takes it out and completes it. Confirmed subscriptions move to _handlers, which is keyed by
 * subscription id rather than request id, and ProcessEvent looks up the receiver there. The two
 * pending maps are emptied on a reset, while _handlers is left alone.
 */
#include "framework/connection/WAMPRoleSubscriber.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/ErrorCodes.hpp"

namespace Lanternfold::WAMP::Subscriber {

using namespace Attributes;
using Base::Error;
using Base::Log;

namespace {

// Copies: a handler may dispose of its own request.
void Complete(const std::shared_ptr<SubscribeRequest>& request, const std::optional<Error>& error,
              const std::optional<Subscription>& subscription) {
  if (OnSubscribed handler = request->CompletionHandler) handler(error, subscription);
}

void Complete(const std::shared_ptr<UnsubscribeRequest>& request, const std::optional<Error>& error) {
  if (OnUnsubscribed handler = request->CompletionHandler) handler(error);
}

}  // namespace

std::shared_ptr<SubscribeRequest> WAMPRoleSubscriber::CreateSubscribe(const std::string& topic,
                                                                      HandlerSubscription handler,
                                                                      OnSubscribed completionHandler) {
  // The completion handler runs inside this call, before the null is returned, so a caller must be
  // ready for it that early.
  if (!Connection().HasActiveSession()) {
    if (completionHandler)
      completionHandler(Error(ErrorCodes::NoSession, "No current session"), std::nullopt);
    return nullptr;
  }
  return std::make_shared<SubscribeRequest>(WAMPConnection::CreateSubscribeData(topic), std::move(handler),
                                            topic, std::move(completionHandler));
}

void WAMPRoleSubscriber::SendSubscribe(const std::shared_ptr<SubscribeRequest>& request) {
  const int64_t id = TakeRequestId(request->Data);
  // Filed before sending, so that the answer finds its request.
  File(_subscribes, id, request);
  Connection().SendData(request->Data);
}

std::shared_ptr<UnsubscribeRequest> WAMPRoleSubscriber::CreateUnsubscribe(const Subscription& subscription,
                                                                          OnUnsubscribed completionHandler) {
  if (!Connection().HasActiveSession()) {
    if (completionHandler) completionHandler(Error(ErrorCodes::NoSession, "No current session"));
    return nullptr;
  }
  // Only a subscription with an installed handler can be dropped. A second call for the same
  // subscription ends here with UnsubscribeError, as the first one erased the entry.
  auto it = _handlers.find(subscription.Id);
  if (it == _handlers.end()) {
    if (completionHandler)
      completionHandler(Error(ErrorCodes::UnsubscribeError,
                              Utils::Format("Invalid subscription id: {0}", subscription.Id)));
    return nullptr;
  }
  // The handler goes when the request is built, not when the router confirms. Events that arrive
  // in between are ignored by ProcessEvent, and building a request without sending it still ends
  // delivery.
  _handlers.erase(it);
  return std::make_shared<UnsubscribeRequest>(WAMPConnection::CreateUnsubscribeData(subscription.Id),
                                              std::move(completionHandler));
}

void WAMPRoleSubscriber::SendUnsubscribe(const std::shared_ptr<UnsubscribeRequest>& request) {
  const int64_t id = TakeRequestId(request->Data);
  File(_unsubscribes, id, request);
  Connection().SendData(request->Data);
}

void WAMPRoleSubscriber::AutoSubscribe(const Subscription& subscription, HandlerSubscription handler) {
  // emplace does not overwrite: if id 9 already has a handler, that one stays, the new one is
  // discarded and the clash is logged.
  if (!_handlers.emplace(subscription.Id, std::move(handler)).second)
    Log::e("This subscriptionId was already in use");
}

void WAMPRoleSubscriber::ProcessSubscribed(const AttrPtr<AttrList>& msg) {
  if (msg->Count() != 3) return Log::e("Invalid SUBSCRIBED message structure - length must be 3");
  const AttrPtr<Attr> idNode = msg->Get(1);
  if (!IsPresentValue(idNode))
    return Log::e("Invalid SUBSCRIBED message structure - SUBSCRIBE.Request must be an integer");
  const int64_t id = idNode->AsValue()->ToLong();
  // Only a look: the request stays filed until the subscription id has been checked as well.
  if (!_subscribes.contains(id)) return Log::e("Bogus SUBSCRIBED message for non-pending request ID");
  const AttrPtr<Attr> subNode = msg->Get(2);
  if (!IsPresentValue(subNode))
    return Log::e("Invalid SUBSCRIBED message structure - SUBSCRIBED.Subscription must be an integer");
  std::shared_ptr<SubscribeRequest> request = TakeOut(_subscribes, id);
  const Subscription subscription(subNode->AsValue()->ToLong(), request->Topic);
  // Installed before the completion handler runs, so that handler can already pass the
  // subscription to CreateUnsubscribe and have it found.
  AutoSubscribe(subscription, request->Handler);
  Complete(request, std::nullopt, subscription);
}

void WAMPRoleSubscriber::ProcessUnsubscribed(const AttrPtr<AttrList>& msg) {
  if (msg->Count() != 2) return Log::e("Invalid UNSUBSCRIBED message structure - length must be 2");
  const AttrPtr<Attr> idNode = msg->Get(1);
  if (!IsPresentValue(idNode))
    return Log::e("Invalid UNSUBSCRIBED message structure - UNSUBSCRIBE.Request must be an integer");
  // The answer carries just the request id. Nothing is left to do in _handlers, since
  // CreateUnsubscribe already erased the entry.
  std::shared_ptr<UnsubscribeRequest> request = TakeOut(_unsubscribes, idNode->AsValue()->ToLong());
  if (!request) return Log::e("Bogus UNSUBSCRIBED message for non-pending request ID");
  Complete(request, std::nullopt);
}

// Reads the subscription id at position 1, the optional list at 4 and the optional dictionary at
// 5. With four elements the handler gets two nulls, with five it gets at most the list. An
// argument of the wrong type drops the whole event.
void WAMPRoleSubscriber::ProcessEvent(const AttrPtr<AttrList>& msg) {
  const int32_t count = msg->Count();
  if (count < 4 || count > 6) return Log::e("Invalid EVENT message structure - length must be 4, 5 or 6");
  const AttrPtr<Attr> idNode = msg->Get(1);
  if (!IsPresentValue(idNode))
    return Log::e("Invalid EVENT message structure - SUBSCRIBED.Subscription must be an integer");
  auto it = _handlers.find(idNode->AsValue()->ToLong());
  // Not logged: an event may still be on its way after CreateUnsubscribe removed the handler.
  if (it == _handlers.end()) return;
  AttrPtr<AttrList> args;
  AttrPtr<AttrDic> kwargs;
  if (count >= 5) {
    const AttrPtr<Attr> node = msg->Get(4);
    // An absent node leaves `args` null, so a handler can tell it from an empty list and must
    // check before use.
    if (!IsAbsent(node)) {
      if (!node->IsList()) return Log::e("Invalid EVENT message structure - EVENT.Arguments must be a list");
      args = node->AsList();
    }
  }
  if (count == 6) {
    const AttrPtr<Attr> node = msg->Get(5);
    if (!IsAbsent(node)) {
      if (!node->IsDic())
        return Log::e("Invalid EVENT message structure - EVENT.ArgumentsKw must be a dictionary");
      kwargs = node->AsDic();
    }
  }
  // A copy: the handler may unsubscribe itself.
  if (HandlerSubscription handler = it->second) handler(args, kwargs);
}

void WAMPRoleSubscriber::ProcessSubscribeError(int64_t requestId, const std::string& description) {
  std::shared_ptr<SubscribeRequest> request = TakeOut(_subscribes, requestId);
  if (!request) return Log::e("Bogus ERROR message for non-pending SUBSCRIBE request ID");
  // No subscription exists after an error, so the request id fills the id field; it must not be
  // used as a key for _handlers.
  Complete(request, Error(ErrorCodes::SubscribeError, description), Subscription(requestId, request->Topic));
}

void WAMPRoleSubscriber::ProcessUnsubscribeError(int64_t requestId, const std::string& description) {
  std::shared_ptr<UnsubscribeRequest> request = TakeOut(_unsubscribes, requestId);
  if (!request) return Log::e("Bogus ERROR message for non-pending UNSUBSCRIBE request ID");
  // The event handler dropped by CreateUnsubscribe is not put back, even though the router refused
  // the request.
  Complete(request, Error(ErrorCodes::UnsubscribeError, description));
}

void WAMPRoleSubscriber::AddRoleDetails(const AttrPtr<AttrDic>& detailsDic) {
  detailsDic->Set("subscriber", MakeAttr<AttrDic>());
}

void WAMPRoleSubscriber::ResetToInitialState() {
  std::map<int64_t, std::shared_ptr<SubscribeRequest>> subscribes;
  std::map<int64_t, std::shared_ptr<UnsubscribeRequest>> unsubscribes;
  // Both maps are emptied before the first handler runs. A handler that subscribes or unsubscribes
  // from here files a new request, which this reset then neither fails nor loses.
  subscribes.swap(_subscribes);
  unsubscribes.swap(_unsubscribes);
  const Error reset(ErrorCodes::ConnectionClosed, "Connection reset");
  for (const auto& [id, request] : subscribes) Complete(request, reset, std::nullopt);
  for (const auto& [id, request] : unsubscribes) Complete(request, reset);
}

}  // namespace Lanternfold::WAMP::Subscriber
