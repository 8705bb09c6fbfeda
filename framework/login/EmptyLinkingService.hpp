/*
 * Stands in for linking where there is none: links and rules handed in are dropped, and a login
 * request is answered with one fixed error.
 */
#pragma once
#include "framework/login/ILinkingService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// Linking of builds without a back-end login: events keep their subscribers and are never raised.
class EmptyLinkingService : public Engyn::Object, public ILinkingService {
 public:
  static constexpr const char* NotSupportedMessage = "Linking not supported";

  NewLinkEvent& NewLinkBeforeFriends() override { return _newLinkBeforeFriends; }
  NewLinkEvent& NewLinkAfterFriends() override { return _newLinkAfterFriends; }
  ConfirmLinkEvent& ConfirmLink() override { return _confirmLink; }
  LinkErrorEvent& ErrorEvent() override { return _errorEvent; }
  void AddLink(std::shared_ptr<ILink>) override {}
  void AddLinkingRule(std::shared_ptr<ILinkingRule>) override {}
  // The callback runs before this method returns, so callers must be ready for the answer inside
  // their own call.
  void LoginLinks(Base::ErrorDelegate cbk) override {
    if (cbk) cbk(Base::Error(NotSupportedMessage));
  }
  // The link is not looked at, so even a null one gets the same error.
  void LoginLink(const std::shared_ptr<ILink>&, Base::ErrorDelegate cbk) override {
    LoginLinks(std::move(cbk));
  }

 private:
  NewLinkEvent _newLinkBeforeFriends;
  NewLinkEvent _newLinkAfterFriends;
  ConfirmLinkEvent _confirmLink;
  LinkErrorEvent _errorEvent;
};

}  // namespace Lanternfold::Login
