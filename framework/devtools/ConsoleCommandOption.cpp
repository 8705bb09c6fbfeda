/*
 * Keeps an option's names and its value as text, which is interpreted only when read. SetValue
 * merges into the value given so far and never into the default. The typed readers all start from
 * Value, so the default stands in until a first value arrives.
 */
#include "framework/devtools/ConsoleCommandOption.hpp"

#include <algorithm>
#include <charconv>

namespace Lanternfold::DevTools {

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Going one past the end yields at least one part even for an empty text, so the list of names
  // is never empty and Name can take its last element.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter because std::tolower is undefined for negative char values.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The names are split from the member, not the moved-from parameter; this relies on _config being
// declared before _names.
ConsoleCommandOption::ConsoleCommandOption(std::string config, std::string description)
    : _config(std::move(config)),
      _names(Split(_config, NameSeparatorChar)),
      _description(std::move(description)) {}

bool ConsoleCommandOption::HasName(std::string_view name) const {
  return std::find(_names.begin(), _names.end(), name) != _names.end();
}

ConsoleCommandOption& ConsoleCommandOption::WithDescription(std::string description) {
  _description = std::move(description);
  return *this;
}

ConsoleCommandOption& ConsoleCommandOption::WithDefaultValue(std::optional<std::string> value) {
  _defaultValue = std::move(value);
  return *this;
}

std::optional<int64_t> ConsoleCommandOption::ParseInteger(std::string_view text) {
  int64_t value = 0;
  const char* begin = text.data();
  // std::from_chars takes a minus sign but no plus, so the plus is skipped here: "+5" gives 5.
  if (!text.empty() && text[0] == '+') ++begin;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be a number in range: "+", "12a" and a number too large for int64_t all
  // give none.
  if (begin == end || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void ConsoleCommandOption::SetValue(const std::string& value) {
  if (!_value) {
    _value = value;
    return;
  }
  std::string combined = *_value;
  const auto held = ParseInteger(combined);
  const auto added = ParseInteger(value);
  // Two empty texts mean a flag given twice. A third then finds "2" held and makes it "3". With
  // values, "5" then "4" gives "9", and "a" then "b" gives "a,b".
  if (combined.empty() && value.empty()) {
    combined = std::string(TwoString);
  } else if (held && value.empty()) {
    combined = std::to_string(*held + 1);
  } else if (held && added) {
    combined = std::to_string(*held + *added);
  } else {
    combined.push_back(ValueSeparatorChar);
    combined.append(value);
  }
  _value = std::move(combined);
}

int64_t ConsoleCommandOption::IntValue() const {
  const auto value = Value();
  if (!value) return 0;
  // A flag given once holds an empty text, which is no integer and so counts as 1, in line with
  // the "2" of a repeated flag.
  return ParseInteger(*value).value_or(1);
}

bool ConsoleCommandOption::BoolValue() const {
  const auto value = Value();
  // The empty text of a bare flag is true, and so is "0".
  return value && !EqualsNoCase(*value, FalseString);
}

std::optional<std::vector<std::string>> ConsoleCommandOption::ListValue() const {
  const auto value = Value();
  if (!value) return std::nullopt;
  return Split(*value, ValueSeparatorChar);
}

}  // namespace Lanternfold::DevTools
