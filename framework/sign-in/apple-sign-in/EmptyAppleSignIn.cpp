#include "framework/sign-in/apple-sign-in/EmptyAppleSignIn.hpp"

namespace Lanternfold::AppleSignIn {

void EmptyAppleSignIn::Login(Base::ErrorDelegate cbk, bool) {
  Answer(cbk);
}

void EmptyAppleSignIn::Logout(Base::ErrorDelegate cbk) {
  Answer(cbk);
}

void EmptyAppleSignIn::Answer(const Base::ErrorDelegate& cbk) {
  _stateChange.Raise();
  if (cbk) cbk(Base::Error(AppleSignInErrorCode::kUnavailable, kErrorText));
}

}  // namespace Lanternfold::AppleSignIn
