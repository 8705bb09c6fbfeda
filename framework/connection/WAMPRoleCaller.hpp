#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/connection/WAMPConnection.hpp"
#include "framework/connection/WAMPRole.hpp"

namespace Lanternfold::WAMP::Caller {

class CallRequest : public WAMPConnection::Request<HandlerCall> {
 public:
  static constexpr int32_t IdIndex = 1;
  CallRequest(Attributes::AttrPtr<Attributes::AttrList> data, HandlerCall handler)
      : Request(std::move(handler)), Data(std::move(data)) {}
  // The CALL message.
  Attributes::AttrPtr<Attributes::AttrList> Data;
};

// Remote procedure calls and their results.
class WAMPRoleCaller final : public WAMPRole {
 public:
  using WAMPRole::WAMPRole;

  // Null without a session (the handler has error 1001).
  std::shared_ptr<CallRequest> CreateCall(const std::string& procedure,
                                          const Attributes::AttrPtr<Attributes::AttrList>& args,
                                          const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
                                          HandlerCall resultHandler);
  void SendCall(const std::shared_ptr<CallRequest>& request);
  // RESULT.
  void ProcessCallResult(const Attributes::AttrPtr<Attributes::AttrList>& msg);
  // An ERROR answering a CALL; `code` is already 1005 when the router gave none.
  void ProcessCallError(int64_t requestId, int32_t code, const std::string& description,
                        const Attributes::AttrPtr<Attributes::AttrList>& listArgs,
                        const Attributes::AttrPtr<Attributes::AttrDic>& dictArgs);

  void AddRoleDetails(const Attributes::AttrPtr<Attributes::AttrDic>& detailsDic) override;
  void ResetToInitialState() override;

 private:
  // Logs the structure fault; a call the message names still pending gets it as error 1005, so it
  // does not wait for a reset.
  void FailResult(const Attributes::AttrPtr<Attributes::AttrList>& msg, const char* text);
  static void Complete(const std::shared_ptr<CallRequest>& request, const std::optional<Base::Error>& error,
                       const Attributes::AttrPtr<Attributes::AttrList>& args,
                       const Attributes::AttrPtr<Attributes::AttrDic>& kwargs);

  std::map<int64_t, std::shared_ptr<CallRequest>> _calls;
};

}  // namespace Lanternfold::WAMP::Caller
