#pragma once
#include <string>

#include "framework/gui/LoginButtonAvailability.hpp"
#include "framework/gui/LoginButtonState.hpp"
#include "framework/gui/LoginButtonStyle.hpp"
#include "framework/gui/LoginController.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/sign-in/apple-sign-in/IAppleSignIn.hpp"

namespace Lanternfold::LoginButtons {

// Signs in and out with Apple through the bound service.
class AppleSignInController : public LoginLogoutController<AppleSignIn::IAppleSignIn> {
  ENGYN_TYPE(AppleSignInController, (LoginLogoutController<AppleSignIn::IAppleSignIn>))
 public:
  void Login() override;
  void Logout() override;
};

using AppleSignInButtonStateBase = LoginButtonState<AppleSignIn::IAppleSignIn, Locale::Localization>;

// The Apple button's label for each state; the service's icon (sprite 0) takes the text's colour.
class AppleSignInButtonState : public AppleSignInButtonStateBase {
  ENGYN_TYPE(AppleSignInButtonState, (AppleSignInButtonStateBase))
 public:
  static constexpr const char* UnavailableKey = "social.AppleSignIn.Unavailable";
  static constexpr const char* LogInKey = "social.AppleSignIn.LogIn";
  static constexpr const char* ConnectingKey = "social.AppleSignIn.Connecting";
  static constexpr const char* LogOutKey = "social.AppleSignIn.LogOut";

  // Throws OutOfRangeError naming "state" for a value outside the four.
  std::string LabelFor(State state) { return GetLabelForState(state); }

 protected:
  std::string GetLabelForState(State state) override;
};

// Removes the Apple button where the service is not bound or not available.
class AppleSignInButtonAvailability : public LoginButtonAvailability<AppleSignIn::IAppleSignIn> {
  ENGYN_TYPE(AppleSignInButtonAvailability, (LoginButtonAvailability<AppleSignIn::IAppleSignIn>))
};

// The Apple button's look: the common sign-in button styles.
class AppleSignInButtonStyle : public LoginButtonStyle {
  ENGYN_TYPE(AppleSignInButtonStyle, (LoginButtonStyle))
};

}  // namespace Lanternfold::LoginButtons
