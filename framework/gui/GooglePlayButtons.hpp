#pragma once
#include <string>

#include "framework/gui/LoginButtonAvailability.hpp"
#include "framework/gui/LoginButtonState.hpp"
#include "framework/gui/LoginController.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/sign-in/google/IGoogle.hpp"

namespace Lanternfold::LoginButtons {

// Signs in to Play Games with its sign-in screen, and out, through the bound service.
class GooglePlayLoginController : public LoginLogoutController<Google::IGoogle> {
  ENGYN_TYPE(GooglePlayLoginController, (LoginLogoutController<Google::IGoogle>))
 public:
  void Login() override;
  void Logout() override;
};

using GooglePlayButtonStateBase = LoginButtonState<Google::IGoogle, Locale::Localization>;

// The Play Games button's label for each state, the service's icon (sprite 0) first.
class GooglePlayButtonState : public GooglePlayButtonStateBase {
  ENGYN_TYPE(GooglePlayButtonState, (GooglePlayButtonStateBase))
 public:
  static constexpr const char* UnavailableKey = "social.GooglePlay.Unavailable";
  static constexpr const char* LogInKey = "social.GooglePlay.LogIn";
  static constexpr const char* ConnectingKey = "social.GooglePlay.Connecting";
  static constexpr const char* LogOutKey = "social.GooglePlay.LogOut";

  // Throws OutOfRangeError naming "state" for a value outside the four.
  std::string LabelFor(State state) { return GetLabelForState(state); }

 protected:
  std::string GetLabelForState(State state) override;
};

// Removes the Play Games button where the service is not bound or not available.
class GooglePlayButtonAvailability : public LoginButtonAvailability<Google::IGoogle> {
  ENGYN_TYPE(GooglePlayButtonAvailability, (LoginButtonAvailability<Google::IGoogle>))
};

}  // namespace Lanternfold::LoginButtons
