/*
 * Parses clip arguments strictly: the whole trimmed text must be one value, and a failure is an
 * empty optional, not an exception. The validity check uses the same parsers as the conversion in
 * the header, so the two agree on what is acceptable.
 */
#include "game/shell/ui/TimelineEventPrimitiveUtils.hpp"

#include <charconv>
#include <cmath>

#include "framework/utils/StringUtils.hpp"

namespace {

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view Trim(std::string_view s) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The number's text without blanks and without a leading "+" (from_chars takes none).
std::string_view NumberText(std::string_view s) {
  s = Trim(s);
  // "+5" becomes "5". "+-5", "++5" and a lone "+" keep their sign, so from_chars rejects them.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

}  // namespace

std::optional<int32_t> TimelineEventPrimitiveUtils::ParseInt(std::string_view input) {
  const std::string_view s = NumberText(input);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end check refuses "12px" and "1.5", where from_chars stops early; 2147483648 is refused as
  // out of range.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<float> TimelineEventPrimitiveUtils::ParseFloat(std::string_view input) {
  const std::string_view s = NumberText(input);
  float value = 0.f;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars accepts "inf" and "nan", so the finite check has to refuse them.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<bool> TimelineEventPrimitiveUtils::ParseBool(std::string_view input) {
  const std::string_view s = Trim(input);
  if (Lanternfold::Utils::StringUtils::EqualsIgnoreCase(s, "true")) return true;
  if (Lanternfold::Utils::StringUtils::EqualsIgnoreCase(s, "false")) return false;
  return std::nullopt;
}

bool TimelineEventPrimitiveUtils::StringIsValidAsType(std::string_view input, const Engyn::TypeInfo& type) {
  if (type == Engyn::TypeOf<std::string>()) return true;
  if (type == Engyn::TypeOf<float>()) return ParseFloat(input).has_value();
  if (type == Engyn::TypeOf<int32_t>()) return ParseInt(input).has_value();
  if (type == Engyn::TypeOf<bool>()) return ParseBool(input).has_value();
  // Other types are refused, enums included.
  return false;
}
