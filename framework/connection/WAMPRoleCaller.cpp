#include "framework/connection/WAMPRoleCaller.hpp"

#include "framework/base/Log.hpp"
#include "framework/connection/ErrorCodes.hpp"

namespace Lanternfold::WAMP::Caller {

using namespace Attributes;
using Base::Error;
using Base::Log;

std::shared_ptr<CallRequest> WAMPRoleCaller::CreateCall(const std::string& procedure,
                                                        const AttrPtr<AttrList>& args,
                                                        const AttrPtr<AttrDic>& kwargs,
                                                        HandlerCall resultHandler) {
  if (!Connection().HasActiveSession()) {
    if (resultHandler) resultHandler(Error(ErrorCodes::NoSession, ""), nullptr, nullptr);
    return nullptr;
  }
  return std::make_shared<CallRequest>(WAMPConnection::CreateCallData(procedure, args, kwargs),
                                       std::move(resultHandler));
}

void WAMPRoleCaller::SendCall(const std::shared_ptr<CallRequest>& request) {
  const int64_t id = TakeRequestId(request->Data);
  File(_calls, id, request);
  Connection().SendData(request->Data);
}

void WAMPRoleCaller::Complete(const std::shared_ptr<CallRequest>& request, const std::optional<Error>& error,
                              const AttrPtr<AttrList>& args, const AttrPtr<AttrDic>& kwargs) {
  // A copy: the handler may dispose of its own request.
  if (HandlerCall handler = request->CompletionHandler) handler(error, args, kwargs);
}

void WAMPRoleCaller::FailResult(const AttrPtr<AttrList>& msg, const char* text) {
  Log::e(text);
  if (msg->Count() < 2 || !IsPresentValue(msg->Get(1))) return;
  if (std::shared_ptr<CallRequest> request = TakeOut(_calls, msg->Get(1)->AsValue()->ToLong()))
    Complete(request, Error(ErrorCodes::CallError, text), nullptr, nullptr);
}

void WAMPRoleCaller::ProcessCallResult(const AttrPtr<AttrList>& msg) {
  const int32_t count = msg->Count();
  if (count < 3 || count > 5)
    return FailResult(msg, "Invalid RESULT message structure - length must be 3, 4 or 5");
  const AttrPtr<Attr> idNode = msg->Get(1);
  if (!IsPresentValue(idNode))
    return Log::e("Invalid RESULT message structure - CALL.Request must be an integer");
  const int64_t id = idNode->AsValue()->ToLong();
  auto it = _calls.find(id);
  if (it == _calls.end()) return Log::e("Bogus RESULT message for non-pending request ID");
  if (!it->second->CompletionHandler) {
    _calls.erase(it);
    return;
  }
  AttrPtr<AttrList> args;
  AttrPtr<AttrDic> kwargs;
  if (count >= 4) {
    const AttrPtr<Attr> node = msg->Get(3);
    if (!IsAbsent(node)) {
      if (!node->IsList())
        return FailResult(msg, "Invalid RESULT message structure - YIELD.Arguments must be a list");
      args = node->AsList();
    }
  }
  if (count == 5) {
    const AttrPtr<Attr> node = msg->Get(4);
    if (!IsAbsent(node)) {
      if (!node->IsDic())
        return FailResult(msg, "Invalid RESULT message structure - YIELD.ArgumentsKw must be a dictionary");
      kwargs = node->AsDic();
    }
  }
  std::shared_ptr<CallRequest> request = TakeOut(_calls, id);
  Complete(request, std::nullopt, args, kwargs);
}

void WAMPRoleCaller::ProcessCallError(int64_t requestId, int32_t code, const std::string& description,
                                      const AttrPtr<AttrList>& listArgs, const AttrPtr<AttrDic>& dictArgs) {
  std::shared_ptr<CallRequest> request = TakeOut(_calls, requestId);
  if (!request) return Log::e("Bogus ERROR message for non-pending CALL request ID");
  Complete(request, Error(code, description), listArgs, dictArgs);
}

void WAMPRoleCaller::AddRoleDetails(const AttrPtr<AttrDic>& detailsDic) {
  detailsDic->Set("caller", MakeAttr<AttrDic>());
}

void WAMPRoleCaller::ResetToInitialState() {
  std::map<int64_t, std::shared_ptr<CallRequest>> calls;
  calls.swap(_calls);
  for (const auto& [id, request] : calls)
    Complete(request, Error(ErrorCodes::ConnectionClosed, "Connection reset"), nullptr, nullptr);
}

}  // namespace Lanternfold::WAMP::Caller
