#pragma once
#include <cstdint>

#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Login {

// What a sign-in button shows of its provider.
class ILoginStatus {
 public:
  virtual ~ILoginStatus() = default;
  virtual bool IsAvailable() = 0;
  virtual bool IsConnected() = 0;
  virtual bool IsConnecting() = 0;
  // Raised whenever one of the three may have changed.
  virtual Engyn::Event<>& StateChangeEvent() = 0;
};

// The state of a sign-in button.
enum class LoginButtonState : int32_t { Unavailable = 0, Login = 1, Connecting = 2, LoggedIn = 3 };

}  // namespace Lanternfold::Login
