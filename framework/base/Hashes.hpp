#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Lanternfold::Base {

// Hashes that are the same on every run and machine, for values that are stored or compared
// across runs (the formatter's neighbours; SHA-256 is the cryptography's).
class Hashes {
 public:
  // FNV-1a (32 bits) of the text's bytes.
  static constexpr uint32_t Fnv1a32(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 16777619u;
    }
    return hash;
  }

  // FNV-1a (64 bits) of the bytes: the hash files shipped beside the level content.
  static constexpr uint64_t Fnv1a64(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
    return hash;
  }
  // Fnv1a64 as 16 lower-case hexadecimal digits.
  static std::string Fnv1a64Hex(std::string_view bytes);

  // Folds `hash` into `combined` (32-bit wrapping; the right shift keeps the sign).
  static constexpr int32_t HashCombine(int32_t combined, int32_t hash) {
    uint32_t sum = static_cast<uint32_t>(hash) + (static_cast<uint32_t>(combined) << 6) +
                   static_cast<uint32_t>(combined >> 2) + 0x1CFAA2DBu;
    return static_cast<int32_t>(static_cast<uint32_t>(combined) ^ sum);
  }
};

}  // namespace Lanternfold::Base
