/*
 * Runs the client side of a WAMP session over a network client, with each message sent as one JSON
 * list in a string. Outgoing requests are built here or by the publisher, caller and subscriber
 * roles and leave through SendData. Incoming text goes through Receive, which checks and parses
 * it, and Dispatch, which picks a session handler or a role by message code. Start, Stop, Join and
 * Leave each keep one pending request, completed by a later event or message. The normal order is
 * Start, Join, calls and subscriptions, Leave, Stop.
 */
#include "framework/connection/WAMPConnection.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/attributes/JsonDepth.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/ErrorCodes.hpp"
#include "framework/connection/MsgCode.hpp"
#include "framework/connection/WAMPRoleCaller.hpp"
#include "framework/connection/WAMPRolePublisher.hpp"
#include "framework/connection/WAMPRoleSubscriber.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::WAMP {

using namespace Attributes;
using Base::Error;
using Base::Log;

namespace {

// Shared by every failure that comes before a list exists: a frame too long, nested too deeply,
// unparsable or of another kind.
constexpr const char* NotAListMsg = "Invalid WAMP message structure. It should be a AttrList.";

// A message the connection refuses: logged at the dispatch boundary, never passed on. Handlers'
// own exceptions are of other types and pass through.
class RejectedMessage final : public Engyn::FormatError {
 public:
  RejectedMessage(std::string message, bool quoteFrame)
      : FormatError(std::move(message)), QuoteFrame(quoteFrame) {}
  // False when the message already contains the received text, so that the log does not print it
  // twice.
  bool QuoteFrame;
};

// Marked noreturn because callers rely on it: the code after a check uses the value that was
// checked, and switch cases end in it without a break.
[[noreturn]] void Reject(std::string message, bool quoteFrame = true) {
  throw RejectedMessage(std::move(message), quoteFrame);
}

// Every WAMP message is a list with its code at index 0; callers append the other fields in
// protocol order.
AttrPtr<AttrList> NewMessage(int code) {
  AttrPtr<AttrList> msg = MakeAttr<AttrList>();
  msg->AddValue(code);
  return msg;
}

template <class H, class... A>
void Run(const H& handler, A&&... args) {
  // A copy: the handler may replace or dispose of the request that held it.
  if (H copy = handler) copy(std::forward<A>(args)...);
}

}  // namespace

WAMPConnection::WAMPConnection(std::shared_ptr<Network::INetworkClient> networkClient)
    : _networkClient(std::move(networkClient)) {
  // Checked first, since the rest of the class uses the client without testing it.
  if (!_networkClient) throw Engyn::ArgumentNullError("networkClient");
  _publisher = std::make_unique<Publisher::WAMPRolePublisher>(*this);
  _caller = std::make_unique<Caller::WAMPRoleCaller>(*this);
  _subscriber = std::make_unique<Subscriber::WAMPRoleSubscriber>(*this);
  // Plain pointers to the three roles owned above, for the steps that treat all roles alike.
  _roles = {_publisher.get(), _caller.get(), _subscriber.get()};
  // Registered last, because a client that is already connected may call back at once, and the
  // roles must exist by then.
  _networkClient->AddDelegate(this);
  _networkClient->RegisterReceiver(this);
}

WAMPConnection::~WAMPConnection() {
  // The client may outlive this connection; it must not call back into it.
  _networkClient->RemoveDelegate(this);
}

std::shared_ptr<WAMPConnection::StartRequest> WAMPConnection::Start(std::function<void()> completionHandler) {
  auto request = std::make_shared<StartRequest>(std::move(completionHandler));
  // Stored before Connect, so that a connection reported during the call finds its request. The
  // local copy keeps the returned pointer valid after the member has been emptied.
  _startRequest = request;
  _networkClient->Connect();
  return request;
}

std::shared_ptr<WAMPConnection::StopRequest> WAMPConnection::Stop(std::function<void()> completionHandler) {
  auto request = std::make_shared<StopRequest>(std::move(completionHandler));
  _stopRequest = request;
  // From here on Receive drops parsed messages, until ResetToInitialState clears the flag.
  _stopped = true;
  _networkClient->Disconnect();
  return request;
}

std::shared_ptr<WAMPConnection::JoinRequest> WAMPConnection::Join(
    const std::string& realm, const AttrPtr<AttrDic>& additionalDetailsDic,
    OnJoinCompleted completionHandler) {
  // One join at a time: a second caller gets the error through its own handler and a null result,
  // and the first join is left undisturbed.
  if (_joinRequest) {
    Run(completionHandler, Error(ErrorCodes::JoinInProgress, "Another JOIN already in progress"), int64_t{0},
        AttrPtr<AttrDic>());
    return nullptr;
  }
  auto request = std::make_shared<JoinRequest>(std::move(completionHandler));
  _joinRequest = request;

  AttrPtr<AttrDic> roles = MakeAttr<AttrDic>();
  // Each role announces itself in the dictionary that HELLO carries to the router.
  for (WAMPRole* role : _roles) role->AddRoleDetails(roles);
  AttrPtr<AttrDic> details = MakeAttr<AttrDic>();
  details->Set("roles", roles);
  // The caller's entries are cloned, so the message does not share nodes with the caller's
  // dictionary; a null value stays null.
  if (additionalDetailsDic)
    for (const auto& [key, value] : *additionalDetailsDic)
      details->Set(key, value ? value->Clone() : nullptr);

  // The layout is [HELLO, realm, details].
  AttrPtr<AttrList> hello = NewMessage(MsgCode::HELLO);
  hello->AddValue(realm);
  hello->Add(details);
  SendData(hello);
  return request;
}

bool WAMPConnection::AbortJoining() {
  if (!_joinRequest) return false;
  AttrPtr<AttrList> abort = NewMessage(MsgCode::ABORT);
  AttrPtr<AttrDic> details = MakeAttr<AttrDic>();
  details->SetValue("message", "Joining aborted by client.");
  abort->Add(details);
  abort->AddValue("wamp.error.client_aborting");
  SendData(abort);
  // Tested again because the send may already have led to the request being completed. Moving the
  // pointer out empties the member before the handler runs, so the handler can start a new Join.
  if (std::shared_ptr<JoinRequest> request = std::move(_joinRequest))
    Run(request->CompletionHandler, Error(ErrorCodes::SessionAborted, "Joining aborted by client"),
        int64_t{0}, AttrPtr<AttrDic>());
  return true;
}

std::shared_ptr<WAMPConnection::LeaveRequest> WAMPConnection::Leave(OnLeft completionHandler,
                                                                    const std::string& reason) {
  // Both refusals return null and hand the caller's own reason back to its handler along with the
  // error.
  if (_leaveRequest) {
    Run(completionHandler, Error(ErrorCodes::LeaveInProgress, "Another LEAVE already in progress"), reason);
    return nullptr;
  }
  if (!HasActiveSession()) {
    Run(completionHandler, Error(ErrorCodes::NoSession, "Leaving an inexistent session"), reason);
    return nullptr;
  }
  auto request = std::make_shared<LeaveRequest>(std::move(completionHandler));
  _leaveRequest = request;
  // Tells ProcessGoodbye that the router's GOODBYE is the answer to ours and needs no reply.
  _goodbyeSent = true;
  SendGoodbye(reason);
  return request;
}

void WAMPConnection::SendGoodbye(const std::string& reason) {
  AttrPtr<AttrList> goodbye = NewMessage(MsgCode::GOODBYE);
  goodbye->Add(MakeAttr<AttrDic>());
  goodbye->AddValue(reason);
  SendData(goodbye);
}

// Serialises the list to JSON and writes it as one string, the form OnMessageReceived reads back
// with ReadString.
void WAMPConnection::SendData(const AttrPtr<Attr>& data) {
  const std::string text = JsonAttrSerializer().SerializeString(data);
  std::unique_ptr<Network::INetworkMessage> message =
      _networkClient->CreateMessage(Network::NetworkMessageData{});
  message->Writer().Write(std::string_view(text));
  message->Send();
}

void WAMPConnection::ResetToInitialState() {
  _requestId = 0;
  _stopped = false;
  _goodbyeSent = false;
  // Requests still waiting cannot be answered once the connection is gone, so their handlers are
  // run with ConnectionClosed. Each member is emptied first, which means a second reset does not
  // run the same handler again.
  if (std::shared_ptr<JoinRequest> request = std::move(_joinRequest))
    Run(request->CompletionHandler, Error(ErrorCodes::ConnectionClosed, "Connection reset"), int64_t{0},
        AttrPtr<AttrDic>());
  if (std::shared_ptr<LeaveRequest> request = std::move(_leaveRequest))
    Run(request->CompletionHandler, Error(ErrorCodes::ConnectionClosed, "Connection reset"),
        std::string("wamp.error.connection_reset"));
  for (WAMPRole* role : _roles) role->ResetToInitialState();
}

std::shared_ptr<Caller::CallRequest> WAMPConnection::CreateCall(const std::string& procedure,
                                                                const AttrPtr<AttrList>& args,
                                                                const AttrPtr<AttrDic>& kwargs,
                                                                Caller::HandlerCall resultHandler) {
  return _caller->CreateCall(procedure, args, kwargs, std::move(resultHandler));
}

void WAMPConnection::SendCall(const std::shared_ptr<Caller::CallRequest>& request) {
  _caller->SendCall(request);
}

std::shared_ptr<Publisher::PublishRequest> WAMPConnection::CreatePublish(
    const std::string& topic, const AttrPtr<AttrList>& args, const AttrPtr<AttrDic>& kwargs,
    bool acknowledged, Publisher::OnPublished completionHandler) {
  return _publisher->CreatePublish(topic, args, kwargs, acknowledged, std::move(completionHandler));
}

void WAMPConnection::SendPublish(const std::shared_ptr<Publisher::PublishRequest>& request) {
  _publisher->SendPublish(request);
}

std::shared_ptr<Subscriber::SubscribeRequest> WAMPConnection::CreateSubscribe(
    const std::string& topic, Subscriber::HandlerSubscription handler,
    Subscriber::OnSubscribed completionHandler) {
  return _subscriber->CreateSubscribe(topic, std::move(handler), std::move(completionHandler));
}

void WAMPConnection::SendSubscribe(const std::shared_ptr<Subscriber::SubscribeRequest>& request) {
  _subscriber->SendSubscribe(request);
}

std::shared_ptr<Subscriber::UnsubscribeRequest> WAMPConnection::CreateUnsubscribe(
    const Subscriber::Subscription& subscription, Subscriber::OnUnsubscribed completionHandler) {
  return _subscriber->CreateUnsubscribe(subscription, std::move(completionHandler));
}

void WAMPConnection::SendUnsubscribe(const std::shared_ptr<Subscriber::UnsubscribeRequest>& request) {
  _subscriber->SendUnsubscribe(request);
}

void WAMPConnection::AutoSubscribe(const Subscriber::Subscription& subscription,
                                   Subscriber::HandlerSubscription handler) {
  _subscriber->AutoSubscribe(subscription, std::move(handler));
}

AttrPtr<AttrList> WAMPConnection::CreateCallData(const std::string& procedure, const AttrPtr<AttrList>& args,
                                                 const AttrPtr<AttrDic>& kwargs) {
  AttrPtr<AttrList> msg = NewMessage(MsgCode::CALL);
  // Holds the place of the request id, which WAMP puts at index 1.
  msg->AddValue(0);
  msg->Add(MakeAttr<AttrDic>());
  msg->AddValue(procedure);
  // Arguments are positional, so an empty list is sent when there are none; otherwise kwargs would
  // land in their place. A call to "a" with neither gives [CALL, 0, {}, "a", []].
  msg->Add(args ? AttrPtr<Attr>(args) : AttrPtr<Attr>(MakeAttr<AttrList>()));
  if (kwargs) msg->Add(kwargs);
  return msg;
}

AttrPtr<AttrList> WAMPConnection::CreatePublishData(const std::string& topic, const AttrPtr<AttrList>& args,
                                                    const AttrPtr<AttrDic>& kwargs, bool acknowledged) {
  AttrPtr<AttrList> msg = NewMessage(MsgCode::PUBLISH);
  msg->AddValue(0);
  AttrPtr<AttrDic> options = MakeAttr<AttrDic>();
  // A WAMP router confirms a publication with PUBLISHED only when this option is set.
  if (acknowledged) options->SetValue("acknowledge", true);
  msg->Add(options);
  msg->AddValue(topic);
  msg->Add(args ? AttrPtr<Attr>(args) : AttrPtr<Attr>(MakeAttr<AttrList>()));
  if (kwargs) msg->Add(kwargs);
  return msg;
}

AttrPtr<AttrList> WAMPConnection::CreateSubscribeData(const std::string& topic) {
  AttrPtr<AttrList> msg = NewMessage(MsgCode::SUBSCRIBE);
  msg->AddValue(0);
  msg->Add(MakeAttr<AttrDic>());
  msg->AddValue(topic);
  return msg;
}

AttrPtr<AttrList> WAMPConnection::CreateUnsubscribeData(int64_t subscriptionId) {
  AttrPtr<AttrList> msg = NewMessage(MsgCode::UNSUBSCRIBE);
  msg->AddValue(0);
  // UNSUBSCRIBE has no options dictionary, unlike SUBSCRIBE, so the subscription id follows the
  // request id directly.
  msg->AddValue(subscriptionId);
  return msg;
}

std::string WAMPConnection::GetInvalidCodeMessage(int32_t code) {
  return Utils::Format("{0}{1}", InvalidCodeMsg, code);
}

void WAMPConnection::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _parser.Dispose();
  // Pending requests are disposed before the network client, whose own shutdown can still report a
  // disconnect to this object.
  if (_startRequest) _startRequest->Dispose();
  if (_stopRequest) _stopRequest->Dispose();
  if (_joinRequest) _joinRequest->Dispose();
  if (_leaveRequest) _leaveRequest->Dispose();
  _networkClient->Dispose();
}

void WAMPConnection::OnClientConnected() {
  // With no Start pending the event is ignored.
  if (std::shared_ptr<StartRequest> request = std::move(_startRequest)) Run(request->CompletionHandler);
}

void WAMPConnection::OnClientDisconnected() {
  // Runs before the reset, so the stop handler comes ahead of the handlers of any join or leave
  // that the disconnect cuts short.
  if (std::shared_ptr<StopRequest> request = std::move(_stopRequest)) Run(request->CompletionHandler);
  ResetToInitialState();
}

void WAMPConnection::OnNetworkError(const Error& err) {
  // Disconnects with no completion handler, then resets without waiting for the disconnect event.
  // If that event also comes, its reset finds no join or leave left to fail. Pending handlers see
  // ConnectionClosed, not err.
  Stop(nullptr);
  ResetToInitialState();
}

void WAMPConnection::OnMessageReceived(const Network::NetworkMessageData& data, IO::IReader& reader) {
  Receive(reader.ReadString());
}

void WAMPConnection::Receive(const std::string& text) {
  try {
    // Length and nesting are checked on the raw text, before the parser does any work on it.
    if (text.size() > MaxFrameLength || Attributes::JsonNestsDeeperThan(text, MaxFrameDepth))
      Reject(NotAListMsg);
    AttrPtr<Attr> parsed;
    // Covers the parse alone, so a SerializationError thrown later by a handler is not mistaken
    // for a bad frame.
    try {
      parsed = _parser.ParseString(text);
    } catch (const Engyn::SerializationError&) {
      Reject(NotAListMsg);
    }
    if (!parsed || !parsed->IsList()) Reject(NotAListMsg);
    const AttrPtr<AttrList> msg = parsed->AsList();
    // The presence check must come before AsValue, which the next step calls on the same element.
    if (msg->Count() == 0 || !WAMPRole::IsPresentValue(msg->Get(0)))
      Reject("Missing message type field in message: " + Engyn::LoggedText(msg->ToString()), false);
    const int32_t code = msg->Get(0)->AsValue()->ToInt();
    // Comes after the structure checks, so a malformed frame is still logged while stopping, but
    // nothing is dispatched.
    if (_stopped) return;
    Dispatch(msg, code);
  } catch (const RejectedMessage& e) {
    // Rejections end here as a log entry, and the connection carries on with the next message.
    if (e.QuoteFrame)
      Log::e(Utils::Format("{0} Frame: \"{1}\"", e.Message(), Engyn::LoggedText(text)));
    else
      Log::e(e.Message());
  }
}

void WAMPConnection::Dispatch(const AttrPtr<AttrList>& msg, int32_t code) {
  switch (code) {
    case MsgCode::WELCOME:
      return ProcessWelcome(msg);
    case MsgCode::ABORT:
      return ProcessAbort(msg);
    case MsgCode::GOODBYE:
      return ProcessGoodbye(msg);
    case MsgCode::ERROR:
      return ProcessError(msg);
    case MsgCode::PUBLISHED:
      return _publisher->ProcessPublished(msg);
    case MsgCode::SUBSCRIBED:
      return _subscriber->ProcessSubscribed(msg);
    case MsgCode::UNSUBSCRIBED:
      return _subscriber->ProcessUnsubscribed(msg);
    case MsgCode::EVENT:
      return _subscriber->ProcessEvent(msg);
    case MsgCode::RESULT:
      return _caller->ProcessCallResult(msg);
    // Known WAMP codes that this client does not accept from a router: those a client sends
    // itself, and those for roles or features it does not have.
    case MsgCode::HELLO:
    case MsgCode::CHALLENGE:
    case MsgCode::AUTHENTICATE:
    case MsgCode::PUBLISH:
    case MsgCode::SUBSCRIBE:
    case MsgCode::UNSUBSCRIBE:
    case MsgCode::CALL:
    case MsgCode::CANCEL:
    case MsgCode::REGISTER:
    case MsgCode::REGISTERED:
    case MsgCode::UNREGISTER:
    case MsgCode::UNREGISTERED:
    case MsgCode::INVOCATION:
    case MsgCode::INTERRUPT:
    case MsgCode::YIELD:
      Reject(GetInvalidCodeMessage(code));
    default:
      Reject(Utils::Format("WAMP message code out of range: {0}", code));
  }
}

void WAMPConnection::ProcessWelcome(const AttrPtr<AttrList>& msg) {
  // The layout is [WELCOME, session, details]. All checks come before the pending join is taken,
  // so a malformed WELCOME leaves the join waiting.
  if (msg->Count() != 3) Reject("Invalid WELCOME message structure - length must be 3");
  const AttrPtr<Attr> session = msg->Get(1);
  if (!WAMPRole::IsPresentValue(session))
    Reject("Invalid WELCOME message structure - Session must be an integer");
  const AttrPtr<Attr> details = msg->Get(2);
  if (!details || !details->IsDic())
    Reject("Invalid WELCOME message structure - Details must be a dictionary");
  const int64_t sessionId = session->AsValue()->ToLong();
  std::shared_ptr<JoinRequest> request = std::move(_joinRequest);
  // A WELCOME with no join pending, for instance after AbortJoining, is ignored and sets no
  // session id.
  if (!request) return;
  // Set before the handler runs, so that calls made from inside it already see the new session.
  _sessionId = sessionId;
  Run(request->CompletionHandler, std::nullopt, sessionId, details->AsDic());
}

void WAMPConnection::ProcessAbort(const AttrPtr<AttrList>& msg) {
  // The layout is [ABORT, details, reason]; the details are not examined, and the reason becomes
  // the error text of the failed join.
  if (msg->Count() != 3) Reject("Invalid ABORT message structure - length must be 3");
  const AttrPtr<Attr> reason = msg->Get(2);
  if (!WAMPRole::IsPresentValue(reason)) Reject("Invalid ABORT message structure - Reason must be an string");
  std::shared_ptr<JoinRequest> request = std::move(_joinRequest);
  if (!request) return;
  Run(request->CompletionHandler, Error(ErrorCodes::SessionAborted, reason->AsValue()->ToString()),
      int64_t{0}, AttrPtr<AttrDic>());
}

void WAMPConnection::ProcessGoodbye(const AttrPtr<AttrList>& msg) {
  if (!HasActiveSession()) Reject("Invalid GOODBYE received when no session was established");
  // Cleared before the reply and the handler, so code run from either finds no session.
  _sessionId = 0;
  // A GOODBYE we did not ask for means the router is closing the session, and the protocol expects
  // an answer.
  if (!_goodbyeSent) SendGoodbye("wamp.error.goodbye_and_out");
  if (std::shared_ptr<LeaveRequest> request = std::move(_leaveRequest)) {
    // A message with fewer than three elements has no reason, and the handler gets an empty text.
    const std::string reason = msg->Count() > 2 ? WAMPRole::TextOf(msg->Get(2)) : std::string();
    Run(request->CompletionHandler, std::nullopt, reason);
  }
}

void WAMPConnection::ProcessError(const AttrPtr<AttrList>& msg) {
  const int32_t count = msg->Count();
  // The layout is [ERROR, request type, request id, details, error, args, kwargs], where the last
  // two may be absent. Six elements therefore mean args without kwargs.
  if (count < 5 || count > 7) Reject("Invalid ERROR message structure - length must be 5, 6 or 7");
  const AttrPtr<Attr> type = msg->Get(1);
  if (!WAMPRole::IsPresentValue(type))
    Reject("Invalid ERROR message structure - REQUEST.Type must be an integer");
  const AttrPtr<Attr> requestNode = msg->Get(2);
  if (!WAMPRole::IsPresentValue(requestNode))
    Reject("Invalid ERROR message structure - REQUEST.Request must be an integer");
  std::string description;
  int32_t code = 0;
  const AttrPtr<Attr> details = msg->Get(3);
  // A details dictionary supplies both text and code, and the error field at index 4 is then not
  // read. Without one, that field becomes the description and the code stays 0.
  if (details && details->IsDic()) {
    const AttrPtr<AttrDic> dic = details->AsDic();
    description = dic->GetValue("message")->ToString();
    code = dic->GetValue("code")->ToInt();
  } else {
    description = WAMPRole::TextOf(msg->Get(4));
  }
  AttrPtr<AttrList> args;
  AttrPtr<AttrDic> kwargs;
  if (count >= 6) {
    const AttrPtr<Attr> node = msg->Get(5);
    if (!node || !node->IsList()) Reject("Invalid ERROR message structure - Arguments must be a list");
    args = node->AsList();
  }
  if (count == 7) {
    const AttrPtr<Attr> node = msg->Get(6);
    if (!node || !node->IsDic()) Reject("Invalid ERROR message structure - ArgumentsKw must be a dictionary");
    kwargs = node->AsDic();
  }
  const int64_t requestId = requestNode->AsValue()->ToLong();
  // The type names the kind of request that failed, and the matching role finds the request by its
  // id. Publish and subscription errors pass on just the description; calls also get the code and
  // arguments.
  switch (type->AsValue()->ToInt()) {
    case MsgCode::PUBLISH:
      return _publisher->ProcessPublishError(requestId, description);
    case MsgCode::SUBSCRIBE:
      return _subscriber->ProcessSubscribeError(requestId, description);
    case MsgCode::UNSUBSCRIBE:
      return _subscriber->ProcessUnsubscribeError(requestId, description);
    case MsgCode::CALL:
      // A code of 0 means that none was given and becomes the general CallError; any other code
      // reaches the caller unchanged.
      return _caller->ProcessCallError(requestId, code != 0 ? code : ErrorCodes::CallError, description, args,
                                       kwargs);
    case MsgCode::REGISTER:
    case MsgCode::UNREGISTER:
      Reject("CALLEE role not implemented");
    default:
      Reject(
          "Invalid ERROR message - ERROR.Type must one of CALL, REGISTER, UNREGISTER, PUBLISH, SUBSCRIBE, "
          "UNSUBSCRIBE");
  }
}

}  // namespace Lanternfold::WAMP
