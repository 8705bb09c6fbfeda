#include "framework/gui/AppleSignInButtons.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::LoginButtons {

void AppleSignInController::Login() {
  if (auto service = ThirdPartyLoginService()) service->Login(DefaultCallback, true);
}

void AppleSignInController::Logout() {
  if (auto service = ThirdPartyLoginService()) service->Logout(DefaultCallback);
}

std::string AppleSignInButtonState::GetLabelForState(State state) {
  struct Label {
    const char* key;
    const char* text;
  };
  static constexpr Label labels[] = {
      {UnavailableKey, "<sprite=0 tint=1> Sign in with Apple isn't available"},
      {LogInKey, "<sprite=0 tint=1> Sign in with Apple"},
      {ConnectingKey, "<sprite=0 tint=1> Connecting"},
      {LogOutKey, "<sprite=0 tint=1> Disconnect from Apple"},
  };
  const auto index = static_cast<size_t>(static_cast<int32_t>(state));
  if (index >= std::size(labels)) throw Engyn::OutOfRangeError("state");
  const Label& label = labels[index];
  return Locale ? Locale->Get(label.key, label.text)
                : ::Lanternfold::Locale::Localization::GetDefault(label.text, label.key);
}

}  // namespace Lanternfold::LoginButtons
