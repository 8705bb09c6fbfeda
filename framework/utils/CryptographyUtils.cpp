#include "framework/utils/CryptographyUtils.hpp"

#include <openssl/evp.h>

#include "framework/utils/StringUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

std::string CryptographyUtils::GetHashSha256(std::string_view original) {
  std::vector<uint8_t> bytes = StringUtils::GetBytes(original);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw Engyn::InvalidOperationError("SHA-256 is not available");
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2 + length / 4);
  for (unsigned int i = 0; i < length; ++i) {
    if (i > 0 && i % 4 == 0) out += '-';
    out += Hex[digest[i] >> 4];
    out += Hex[digest[i] & 0xF];
  }
  return out;
}

}  // namespace Lanternfold::Utils
