#pragma once
#include "framework/login/ILinkingService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// Linking of builds without a back-end login: events keep their subscribers and are never raised.
class EmptyLinkingService : public Engyn::Object, public ILinkingService {
 public:
  static constexpr const char* NotSupportedMessage = "Linking not supported";

  ConfirmLinkEvent& ConfirmLink() override { return _confirmLink; }
  void LoginLinks(Base::ErrorDelegate cbk) override {
    if (cbk) cbk(Base::Error(NotSupportedMessage));
  }

 private:
  ConfirmLinkEvent _confirmLink;
};

}  // namespace Lanternfold::Login
