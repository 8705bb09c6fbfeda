#pragma once
#include "framework/sign-in/apple-sign-in/IAppleSignIn.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppleSignIn {

// The service of a build without Sign in with Apple: never available; each login or logout tells
// its listeners, then fails with code 1.
class EmptyAppleSignIn : public Engyn::Object, public IAppleSignIn {
 public:
  static constexpr const char* kErrorText = "Empty AppleSignIn implementation";

  bool IsAvailable() override { return false; }
  bool IsConnected() override { return false; }
  bool IsConnecting() override { return false; }
  Engyn::Event<>& StateChangeEvent() override { return _stateChange; }

  void Login(Base::ErrorDelegate cbk, bool withUi) override;
  void Logout(Base::ErrorDelegate cbk) override;
  AppleSignInUser User() override { return {}; }

 private:
  void Answer(const Base::ErrorDelegate& cbk);

  Engyn::Event<> _stateChange;
};

}  // namespace Lanternfold::AppleSignIn
