#include "framework/dependency/BindingKey.hpp"

namespace Lanternfold::Dependency {

std::string BindingKey::ToString() const {
  std::string text = "[BindingKey ";
  if (Type) text += Type->FullName();
  text += ' ';
  if (Tag) text += *Tag;
  text += ']';
  return text;
}

}  // namespace Lanternfold::Dependency
