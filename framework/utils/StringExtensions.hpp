#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/utils/EnumUtils.hpp"
#include "framework/utils/StringUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

// The level tools' text helpers.
class StringExtensions {
 public:
  // One one-character string per byte of the text (the editor's letters are single-byte).
  static std::vector<std::string> ToStringArray(std::string_view text) {
    std::vector<std::string> letters;
    letters.reserve(text.size());
    for (char c : text) letters.emplace_back(1, c);
    return letters;
  }

  // The enumerator of T whose name equals the text without case; ArgumentError when none does.
  template <class T>
  static T ToEnum(std::string_view value) {
    for (const auto& entry : EnumUtils<T>::Entries())
      if (StringUtils::EqualsIgnoreCase(entry.Name, value)) return entry.Value;
    throw Engyn::ArgumentError("Requested value '" + std::string(value) + "' was not found.");
  }
};

}  // namespace Lanternfold::Utils
