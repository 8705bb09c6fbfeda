#pragma once
#include <cstddef>
#include <string_view>

// The rules of a player's public name, counted in UTF-16 units as the back end counts them;
// nothing is trimmed and no character is refused.
class UserNameUtils {
 public:
  static constexpr size_t kMinLength = 3;
  static constexpr size_t kMaxLength = 15;

  static bool IsValidName(std::string_view name) {
    const size_t units = Utf16Units(name);
    return units >= kMinLength && units <= kMaxLength;
  }

  // A character above the basic plane takes two units; a stray byte counts as one.
  static size_t Utf16Units(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const size_t length = lead < 0x80           ? 1
                            : (lead >> 5) == 0x6  ? 2
                            : (lead >> 4) == 0xE  ? 3
                            : (lead >> 3) == 0x1E ? 4
                                                  : 1;
      units += length == 4 ? 2 : 1;
      i += length;
    }
    return units;
  }
};
