#pragma once
#include <optional>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Error.hpp"

namespace Lanternfold::Attributes {

class AttrUtils {
 public:
  static constexpr const char* ErrorKey = "error";
  static constexpr const char* ErrorCodeKey = "code";
  static constexpr const char* ErrorMessageKey = "message";
  static constexpr const char* ErrorClientMessageKey = "client_message";
  static constexpr const char* ErrorClientLocalizeKey = "client_localize";

  // The "error" member of a server answer; none without one. Never fails: a non-dictionary "error"
  // gives an Error with the defaults, members present but not values read as empty text or 0.
  static std::optional<Base::Error> GetError(const AttrPtr<Attr>& data);
};

}  // namespace Lanternfold::Attributes
