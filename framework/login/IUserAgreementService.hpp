#pragma once
#include <functional>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Login {

// The legal agreement the back end may ask the player to confirm, with an age.
class IUserAgreementService {
 public:
  virtual ~IUserAgreementService() = default;
  // Reads whether the agreement must be shown from the login data.
  virtual void LoadUserData(const Attributes::AttrPtr<Attributes::Attr>& data) = 0;
  // Posts the agreement; the callback gets true when the back end accepted it.
  virtual void AcceptUserAgreement(int age, std::function<void(bool)> callback) = 0;
};

}  // namespace Lanternfold::Login
