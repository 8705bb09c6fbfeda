#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/connection/WAMPRoleHandlers.hpp"

// One procedure of the back end: a subclass names it and fills the arguments in its constructor.
// Both argument containers always exist, so every CALL carries its list and its dictionary.
class WebSocketCallRequest {
 public:
  virtual ~WebSocketCallRequest() = default;

  // The procedure to call, or the topic to publish to.
  std::string Procedure;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> Args =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrList>();
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> KwArgs =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  Lanternfold::WAMP::Caller::HandlerCall OnResult;
  Lanternfold::WAMP::Publisher::OnPublished OnPublished;
  // When set, held weakly: an answer arriving after the owner is gone calls no handler.
  std::weak_ptr<const void> Owner;

 protected:
  explicit WebSocketCallRequest(std::string procedure,
                                Lanternfold::WAMP::Caller::HandlerCall onResult = nullptr)
      : Procedure(std::move(procedure)), OnResult(std::move(onResult)) {}
};
