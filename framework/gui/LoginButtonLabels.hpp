#pragma once
#include <string>

#include "framework/locale/Localization.hpp"
#include "framework/login/ILoginStatus.hpp"

namespace Lanternfold::LoginButtons {

// One state's label: its localisation key and the text without a localisation.
struct LoginButtonLabel {
  const char* key;
  const char* text;
};

// The four states' labels of one provider's button, in the states' order.
using LoginButtonLabels = LoginButtonLabel[4];

// The label of `state`, localised when `locale` is given; throws OutOfRangeError naming "state"
// for a value outside the four.
std::string LoginButtonLabelFor(const LoginButtonLabels& labels, Login::LoginButtonState state,
                                Locale::Localization* locale);

}  // namespace Lanternfold::LoginButtons
