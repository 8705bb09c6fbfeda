/*
 * Sends messages to topics and pairs the router's answers with the requests that wait for one.
 * CreatePublish only builds a request; SendPublish gives it an id and, if it asks for an
 * acknowledgement, files it in _publications. ProcessPublished or ProcessPublishError later takes
 * it out by that id and runs its handler, and a reset fails whatever is still filed.
 */
#include "framework/connection/WAMPRolePublisher.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/ErrorCodes.hpp"

namespace Lanternfold::WAMP::Publisher {

using namespace Attributes;
using Base::Error;
using Base::Log;

// Reads the flag back from the options at position 2 of the message itself; missing options, or
// options that are not a dictionary, count as unacknowledged.
bool PublishRequest::Acknowledged() const {
  const AttrPtr<Attr> options = Data->Get(2);
  return options && options->IsDic() && options->AsDic()->GetValue("acknowledge")->ToBool();
}

std::shared_ptr<PublishRequest> WAMPRolePublisher::CreatePublish(const std::string& topic,
                                                                 const AttrPtr<AttrList>& args,
                                                                 const AttrPtr<AttrDic>& kwargs,
                                                                 bool acknowledged,
                                                                 OnPublished completionHandler) {
  if (!Connection().HasActiveSession()) {
    if (completionHandler) completionHandler(Error(ErrorCodes::NoSession, ""), std::nullopt);
    return nullptr;
  }
  return std::make_shared<PublishRequest>(
      WAMPConnection::CreatePublishData(topic, args, kwargs, acknowledged), topic,
      std::move(completionHandler));
}

void WAMPRolePublisher::SendPublish(const std::shared_ptr<PublishRequest>& request) {
  const int64_t id = TakeRequestId(request->Data);
  // Filed before the send, so the entry is in place by the time an answer can arrive.
  if (request->Acknowledged()) File(_publications, id, request);
  Connection().SendData(request->Data);
}

void WAMPRolePublisher::Complete(const std::shared_ptr<PublishRequest>& request,
                                 const std::optional<Error>& error, const std::optional<Publication>& pub) {
  // A copy: the handler may dispose of its own request.
  if (OnPublished handler = request->CompletionHandler) handler(error, pub);
}

void WAMPRolePublisher::FailPublished(const AttrPtr<AttrList>& msg, const char* text) {
  Log::e(text);
  // With fewer than two elements there is no request id to read, so the fault is only logged. A
  // two-element message with request id 7 fails the length check in ProcessPublished, and request
  // 7 then completes with `text` as its error and 7 as the publication id.
  if (msg->Count() < 2 || !IsPresentValue(msg->Get(1))) return;
  const int64_t id = msg->Get(1)->AsValue()->ToLong();
  if (std::shared_ptr<PublishRequest> request = TakeOut(_publications, id))
    Complete(request, Error(ErrorCodes::PublishError, text), Publication(id, request->Topic));
}

void WAMPRolePublisher::ProcessPublished(const AttrPtr<AttrList>& msg) {
  if (msg->Count() != 3) return FailPublished(msg, "Invalid PUBLISHED message structure - length must be 3");
  const AttrPtr<Attr> idNode = msg->Get(1);
  if (!IsPresentValue(idNode))
    return Log::e("Invalid PUBLISHED message structure - PUBLISHED.Request must be an integer");
  const int64_t id = idNode->AsValue()->ToLong();
  // Checked without taking the request out, because FailPublished below must still find it in the
  // map.
  if (!_publications.contains(id)) return Log::e("Bogus PUBLISHED message for non-pending request ID");
  const AttrPtr<Attr> pubNode = msg->Get(2);
  if (!IsPresentValue(pubNode))
    return FailPublished(msg,
                         "Invalid PUBLISHED message structure - PUBLISHED.Publication must be an integer");
  std::shared_ptr<PublishRequest> request = TakeOut(_publications, id);
  Complete(request, std::nullopt, Publication(pubNode->AsValue()->ToLong(), request->Topic));
}

void WAMPRolePublisher::ProcessPublishError(int64_t requestId, const std::string& description) {
  std::shared_ptr<PublishRequest> request = TakeOut(_publications, requestId);
  if (!request) return Log::e("Bogus ERROR message for non-pending PUBLISH request ID");
  // The router gives no publication id with an error: the request id stands in for it.
  Complete(request, Error(ErrorCodes::PublishError, description), Publication(requestId, request->Topic));
}

void WAMPRolePublisher::AddRoleDetails(const AttrPtr<AttrDic>& detailsDic) {
  detailsDic->Set("publisher", MakeAttr<AttrDic>());
}

void WAMPRolePublisher::ResetToInitialState() {
  std::map<int64_t, std::shared_ptr<PublishRequest>> publications;
  // Handlers run over a local map, so one that publishes again files into the emptied member and
  // does not disturb this loop.
  publications.swap(_publications);
  for (const auto& [id, request] : publications)
    Complete(request, Error(ErrorCodes::ConnectionClosed, "Connection reset"), std::nullopt);
}

}  // namespace Lanternfold::WAMP::Publisher
