#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// The rules of a player's public name, counted in UTF-16 units as the back end counts them;
// nothing is trimmed and no character is refused.
class UserNameUtils {
 public:
  static constexpr size_t kMinLength = 3;
  static constexpr size_t kMaxLength = 15;
  static constexpr size_t kShortLength = 11;

  static bool IsValidName(std::string_view name) {
    const size_t units = Utf16Units(name);
    return units >= kMinLength && units <= kMaxLength;
  }

  // A name under 12 units as it is; a longer one cut to its first 11 units and "...". A character
  // is never split: one whose two units would pass the 11th is left out whole.
  static std::string GetShortDisplayName(std::string_view name) {
    if (Utf16Units(name) <= kShortLength) return std::string(name);
    size_t units = 0, end = 0;
    while (end < name.size()) {
      const size_t length = SequenceLength(name, end);
      const size_t width = length == 4 ? 2 : 1;
      if (units + width > kShortLength) break;
      units += width;
      end += length;
    }
    return std::string(name.substr(0, std::min(end, name.size()))) + "...";
  }

  // A character above the basic plane takes two units; a stray byte counts as one.
  static size_t Utf16Units(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
      const size_t length = SequenceLength(text, i);
      units += length == 4 ? 2 : 1;
      i += length;
    }
    return units;
  }

 private:
  // The bytes of the character starting at `at`, by its lead byte (a cut one may pass the end).
  static size_t SequenceLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  }
};
