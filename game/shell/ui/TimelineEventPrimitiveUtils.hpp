#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engyn/core/TypeInfo.hpp"

// Event clip arguments written as text: the types they may take and their parsing. Numbers are
// read locale-free (a decimal point), with blanks around them and a leading "+" allowed; bool
// is "true" or "false" in any letter case.
class TimelineEventPrimitiveUtils {
 public:
  // True for text; for float, int and bool whether the text parses as one; false otherwise.
  static bool StringIsValidAsType(std::string_view input, const Engyn::TypeInfo& type);

  // The text itself, the parsed number or flag (0, 0 and false when it does not parse), or
  // T's default for any other type.
  template <class T>
  static T StringToType(std::string_view input) {
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string(input);
    } else if constexpr (std::is_same_v<T, bool>) {
      return ParseBool(input).value_or(false);
    } else if constexpr (std::is_same_v<T, float>) {
      return ParseFloat(input).value_or(0.f);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      return ParseInt(input).value_or(0);
    } else {
      return T{};
    }
  }

  static std::optional<int32_t> ParseInt(std::string_view input);
  static std::optional<float> ParseFloat(std::string_view input);
  static std::optional<bool> ParseBool(std::string_view input);
};
