/*
 * Renders a 64-bit hash as fixed-width hexadecimal text.
 */
#include "framework/base/Hashes.hpp"

namespace Lanternfold::Base {

std::string Hashes::Fnv1a64Hex(std::string_view bytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  uint64_t hash = Fnv1a64(bytes);
  std::string text(16, '0');
  // Lowest nibble goes last; leading zeros stay.
  for (int i = 15; i >= 0; --i, hash >>= 4) text[size_t(i)] = Hex[hash & 0xF];
  return text;
}

}  // namespace Lanternfold::Base
