/*
 * Picks a label by using the state's number as an index into the provider's table.
 */
#include "framework/gui/LoginButtonLabels.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::LoginButtons {

std::string LoginButtonLabelFor(const LoginButtonLabels& labels, Login::LoginButtonState state,
                                Locale::Localization* locale) {
  // A negative state turns into a huge unsigned index, so the single upper check rejects both -1
  // and 4.
  const auto index = static_cast<size_t>(static_cast<int32_t>(state));
  if (index >= std::size(labels)) throw Engyn::OutOfRangeError("state");
  const LoginButtonLabel& label = labels[index];
  return locale ? locale->Get(label.key, label.text)
                : Locale::Localization::GetDefault(label.text, label.key);
}

}  // namespace Lanternfold::LoginButtons
