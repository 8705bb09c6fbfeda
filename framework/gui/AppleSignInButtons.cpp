/*
 * Forwards sign-in and sign-out to the Apple service and picks the button's text from its login
 * state.
 */
#include "framework/gui/AppleSignInButtons.hpp"

#include "framework/gui/LoginButtonLabels.hpp"

namespace Lanternfold::LoginButtons {

void AppleSignInController::Login() {
  // Without a service the request is dropped here, and DefaultCallback is not passed on.
  if (auto service = ThirdPartyLoginService()) service->Login(DefaultCallback, true);
}

void AppleSignInController::Logout() {
  if (auto service = ThirdPartyLoginService()) service->Logout(DefaultCallback);
}

std::string AppleSignInButtonState::GetLabelForState(State state) {
  // Each entry pairs a localization key with an English text.
  static constexpr LoginButtonLabels labels = {
      {UnavailableKey, "<sprite=0 tint=1> Sign in with Apple isn't available"},
      {LogInKey, "<sprite=0 tint=1> Sign in with Apple"},
      {ConnectingKey, "<sprite=0 tint=1> Connecting"},
      {LogOutKey, "<sprite=0 tint=1> Disconnect from Apple"},
  };
  return LoginButtonLabelFor(labels, state, Locale.get());
}

}  // namespace Lanternfold::LoginButtons
