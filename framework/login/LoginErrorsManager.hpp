#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Login {

// Reports login and linking failures.
class LoginErrorsManager {
 public:
  static constexpr const char* AttrKeySignature = "signature";

  // The text under "signature" in an error's data; empty without data.
  static std::string GetSignature(const Attributes::AttrPtr<Attributes::Attr>& data);
};

}  // namespace Lanternfold::Login
