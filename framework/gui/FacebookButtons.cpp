#include "framework/gui/FacebookButtons.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::LoginButtons {

void FacebookLoginController::Login() {
  if (auto service = ThirdPartyLoginService()) service->Login(DefaultCallback, true);
}

void FacebookLoginController::Logout() {
  if (auto service = ThirdPartyLoginService()) service->Logout(DefaultCallback);
}

std::string FacebookButtonState::GetLabelForState(State state) {
  struct Label {
    const char* key;
    const char* text;
  };
  static constexpr Label labels[] = {
      {UnavailableKey, "<sprite=0> Facebook isn't available"},
      {LogInKey, "<sprite=0> Connect to Facebook"},
      {ConnectingKey, "<sprite=0> Connecting"},
      {LogOutKey, "<sprite=0> Disconnect from Facebook"},
  };
  const auto index = static_cast<size_t>(static_cast<int32_t>(state));
  if (index >= std::size(labels)) throw Engyn::OutOfRangeError("state");
  const Label& label = labels[index];
  return Locale ? Locale->Get(label.key, label.text)
                : ::Lanternfold::Locale::Localization::GetDefault(label.text, label.key);
}

}  // namespace Lanternfold::LoginButtons
