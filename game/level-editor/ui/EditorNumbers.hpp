#pragma once
#include <optional>
#include <string>
#include <string_view>

// The settings fields' numbers, read without the locale: a whole text or nothing.
namespace EditorNumbers {

std::optional<int> ParseInt(std::string_view text);
// "." is the decimal point.
std::optional<float> ParseFloat(std::string_view text);
// Decimal text with "." as decimal point.
std::string FormatNumber(float value);

}  // namespace EditorNumbers
