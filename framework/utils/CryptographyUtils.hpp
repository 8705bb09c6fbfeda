#pragma once
#include <string>
#include <string_view>

#include "framework/base/Hashes.hpp"

namespace Lanternfold::Utils {

// The base's hashes (FNV-1a, HashCombine) and SHA-256.
class CryptographyUtils : public Base::Hashes {
 public:
  // SHA-256 of the text's UTF-16LE bytes: lower-case hex in eight groups of eight joined by '-'.
  static std::string GetHashSha256(std::string_view original);
};

}  // namespace Lanternfold::Utils
