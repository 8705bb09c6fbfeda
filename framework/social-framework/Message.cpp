/*
 * Builds a one-line text for a message; a null origin or payload shows as empty text, and
 * properties appear in the set's sorted order.
 */
#include "framework/social-framework/Message.hpp"

namespace Lanternfold::Social {

std::string Message::ToString() const {
  std::string text = "Ori: " + (_origin ? _origin->Identifier() : std::string()) +
                     " - Payld: " + (_payload ? _payload->Identifier() : std::string()) + " - Prop: ";
  for (const std::string& property : _properties) text += property + ", ";
  return text;
}

}  // namespace Lanternfold::Social
