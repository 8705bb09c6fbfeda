/*
 * Appends to, searches and slices a std::string, turning bad positions into exceptions before the
 * text is read.
 */
#include "framework/utils/StringBuilderExtension.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

void StringBuilderExtension::Append(std::string& builder, std::span<const std::string> strList) {
  for (const std::string& s : strList) builder += s;
}

int StringBuilderExtension::IndexOf(const std::string& sb, std::string_view value, int startIndex) {
  if (value.empty()) throw Engyn::ArgumentError("value must not be empty");
  // A start equal to the size passes, and the search then finds nothing and gives -1.
  if (startIndex < 0 || static_cast<size_t>(startIndex) > sb.size())
    throw Engyn::OutOfRangeError("startIndex is outside the text");
  size_t at = sb.find(value, static_cast<size_t>(startIndex));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

std::string StringBuilderExtension::Substring(const std::string& sb, int startingIndex, int length) {
  // Both numbers are widened before the addition, so the sum cannot overflow int. Start 3 with
  // length 0 on "abc" is valid and gives "".
  if (startingIndex < 0 || length < 0 ||
      static_cast<size_t>(startingIndex) + static_cast<size_t>(length) > sb.size())
    throw Engyn::OutOfRangeError("the range is outside the text");
  return sb.substr(static_cast<size_t>(startingIndex), static_cast<size_t>(length));
}

}  // namespace Lanternfold::Utils
