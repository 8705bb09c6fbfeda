#pragma once
#include <functional>

#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Login {

// How the agreement's service shows its popup and learns of an accept.
class IUserAgreementPopup {
 public:
  using AcceptListener = Engyn::Action<int, std::function<void(bool)>>;

  virtual ~IUserAgreementPopup() = default;
  virtual void Show(bool isPopupSkippable) = 0;
  virtual void AddAcceptUserAgreementCallback(const AcceptListener& listener) = 0;
  virtual void RemoveAcceptUserAgreementCallback(const AcceptListener& listener) = 0;
};

}  // namespace Lanternfold::Login
