#pragma once
#include <string>

#include "framework/gui/LoginButtonAvailability.hpp"
#include "framework/gui/LoginButtonState.hpp"
#include "framework/gui/LoginController.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"

namespace Lanternfold::LoginButtons {

// Logs in to Facebook with its dialog, and out, through the bound service.
class FacebookLoginController : public LoginLogoutController<Facebook::IFacebook> {
  ENGYN_TYPE(FacebookLoginController, (LoginLogoutController<Facebook::IFacebook>))
 public:
  void Login() override;
  void Logout() override;
};

using FacebookButtonStateBase = LoginButtonState<Facebook::IFacebook, Locale::Localization>;

// The Facebook button's label for each state, the service's icon (sprite 0) first.
class FacebookButtonState : public FacebookButtonStateBase {
  ENGYN_TYPE(FacebookButtonState, (FacebookButtonStateBase))
 public:
  static constexpr const char* UnavailableKey = "social.Facebook.Unavailable";
  static constexpr const char* LogInKey = "social.Facebook.LogIn";
  static constexpr const char* ConnectingKey = "social.Facebook.Connecting";
  static constexpr const char* LogOutKey = "social.Facebook.LogOut";

  // Throws OutOfRangeError naming "state" for a value outside the four.
  std::string LabelFor(State state) { return GetLabelForState(state); }

 protected:
  std::string GetLabelForState(State state) override;
};

// Removes the Facebook button where the service is not bound or not available.
class FacebookButtonAvailability : public LoginButtonAvailability<Facebook::IFacebook> {
  ENGYN_TYPE(FacebookButtonAvailability, (LoginButtonAvailability<Facebook::IFacebook>))
};

}  // namespace Lanternfold::LoginButtons
