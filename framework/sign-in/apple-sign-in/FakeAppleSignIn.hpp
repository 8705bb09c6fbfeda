#pragma once
#include <deque>
#include <optional>
#include <utility>

#include "framework/sign-in/apple-sign-in/IAppleSignIn.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppleSignIn {

// For tests: an Apple service whose answers are scripted. A login without a scripted error
// connects it as `Account` and tells its listeners; a logout disconnects it.
//   apple->FailNext(Base::Error(AppleSignInErrorCode::kUserCancelled, "cancelled"));
class FakeAppleSignIn : public Engyn::Object, public IAppleSignIn {
 public:
  AppleSignInUser Account;
  bool Available = true;
  bool Connected = false;
  bool Connecting = false;
  int LoginCalls = 0;
  int LogoutCalls = 0;
  bool LastWithUi = false;

  void FailNext(Base::Error err) { _script.push_back(std::move(err)); }
  void SetState(bool connected, bool connecting) {
    Connected = connected;
    Connecting = connecting;
    _stateChange.Raise();
  }

  bool IsAvailable() override { return Available; }
  bool IsConnected() override { return Connected; }
  bool IsConnecting() override { return Connecting; }
  Engyn::Event<>& StateChangeEvent() override { return _stateChange; }
  void Login(Base::ErrorDelegate cbk, bool withUi) override {
    ++LoginCalls;
    LastWithUi = withUi;
    std::optional<Base::Error> result;
    if (!_script.empty()) {
      result = std::move(_script.front());
      _script.pop_front();
    }
    if (!result) SetState(true, false);
    if (cbk) cbk(result);
  }
  void Logout(Base::ErrorDelegate cbk) override {
    ++LogoutCalls;
    SetState(false, false);
    if (cbk) cbk(std::nullopt);
  }
  AppleSignInUser User() override { return Connected ? Account : AppleSignInUser{}; }

 private:
  Engyn::Event<> _stateChange;
  std::deque<Base::Error> _script;
};

}  // namespace Lanternfold::AppleSignIn
