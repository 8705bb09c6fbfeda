/*
 * Passes login and logout requests to the third-party login service, doing nothing when there is
 * none, and chooses the button's label for a state.
 */
#include "framework/gui/GooglePlayButtons.hpp"

#include "framework/gui/LoginButtonLabels.hpp"

namespace Lanternfold::LoginButtons {

void GooglePlayLoginController::Login() {
  if (auto service = ThirdPartyLoginService()) service->Login(DefaultCallback, false);
}

void GooglePlayLoginController::Logout() {
  if (auto service = ThirdPartyLoginService()) service->Logout(DefaultCallback);
}

std::string GooglePlayButtonState::GetLabelForState(State state) {
  // Each entry pairs a localisation key with an English text; the sprite tag is part of that text.
  static constexpr LoginButtonLabels labels = {
      {UnavailableKey, "<sprite=0> Google Play isn't available"},
      {LogInKey, "<sprite=0> Connect to Google Play"},
      {ConnectingKey, "<sprite=0> Connecting"},
      {LogOutKey, "<sprite=0> Disconnect from Google Play"},
  };
  return LoginButtonLabelFor(labels, state, Locale.get());
}

}  // namespace Lanternfold::LoginButtons
