/*
 * Converts between field texts and numbers with std::from_chars, which ignores the locale. Spaces
 * and tabs around the text and a leading plus are dropped first, and anything left over after the
 * number makes the result empty.
 */
#include "game/level-editor/ui/EditorNumbers.hpp"

#include <charconv>

#include "framework/base/Format.hpp"

namespace EditorNumbers {

namespace {
std::string_view Trimmed(std::string_view text) {
  const size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}
}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus but no plus, so "+5" is cut to "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12a", where reading stops at the letter with 12 already found.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  // The fixed format leaves exponents unread, so "1e3" stops at the "e" and is refused.
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string FormatNumber(float value) {
  return Lanternfold::Utils::Format("{0}", value);
}

}  // namespace EditorNumbers
