#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Lanternfold::Utils {

class CryptographyUtils {
 public:
  // SHA-256 of the text's UTF-16LE bytes: lower-case hex in eight groups of eight joined by '-'.
  static std::string GetHashSha256(std::string_view original);

  // Folds `hash` into `combined` (32-bit wrapping; the right shift keeps the sign).
  static constexpr int32_t HashCombine(int32_t combined, int32_t hash) {
    uint32_t sum = static_cast<uint32_t>(hash) + (static_cast<uint32_t>(combined) << 6) +
                   static_cast<uint32_t>(combined >> 2) + 0x1CFAA2DBu;
    return static_cast<int32_t>(static_cast<uint32_t>(combined) ^ sum);
  }
};

}  // namespace Lanternfold::Utils
