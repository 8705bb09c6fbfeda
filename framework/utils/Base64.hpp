#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternfold::Utils {

// Base64 with the standard alphabet and "=" padding (RFC 4648, section 4).
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> data);
  // Strict: only the alphabet, a length that is a multiple of four, padding only at the end and
  // unused bits zero; anything else is a FormatError "The input is not a valid Base-64 string.".
  // Never reads past the text.
  static std::vector<uint8_t> Decode(std::string_view text);
  // As Decode, none instead of the failure.
  static std::optional<std::vector<uint8_t>> TryDecode(std::string_view text);
};

}  // namespace Lanternfold::Utils
