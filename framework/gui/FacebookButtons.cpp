/*
 * Connects the Facebook button to its service: login and logout do nothing when no service is
 * found, and the label is chosen by state.
 */
#include "framework/gui/FacebookButtons.hpp"

#include "framework/gui/LoginButtonLabels.hpp"

namespace Lanternfold::LoginButtons {

void FacebookLoginController::Login() {
  if (auto service = ThirdPartyLoginService()) service->Login(DefaultCallback, true);
}

void FacebookLoginController::Logout() {
  if (auto service = ThirdPartyLoginService()) service->Logout(DefaultCallback);
}

std::string FacebookButtonState::GetLabelForState(State state) {
  // The entries are positional, so their order must match the members of LoginButtonLabels; each
  // pairs a locale key with an English text.
  static constexpr LoginButtonLabels labels = {
      {UnavailableKey, "<sprite=0> Facebook isn't available"},
      {LogInKey, "<sprite=0> Connect to Facebook"},
      {ConnectingKey, "<sprite=0> Connecting"},
      {LogOutKey, "<sprite=0> Disconnect from Facebook"},
  };
  return LoginButtonLabelFor(labels, state, Locale.get());
}

}  // namespace Lanternfold::LoginButtons
