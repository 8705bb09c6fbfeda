#include "framework/utils/CryptographyUtils.hpp"

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <string>

#include "framework/utils/StringUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/SharedLibrary.hpp"

namespace Lanternfold::Utils {

namespace {

// The digest functions, opened with the first hash rather than linked: a start that hashes nothing
// does not load the crypto library.
struct CryptoApi {
  decltype(&::EVP_Digest) EVP_Digest = nullptr;
  decltype(&::EVP_sha256) EVP_sha256 = nullptr;
};

const CryptoApi& Crypto() {
  static const CryptoApi api = [] {
    CryptoApi a;
    // The soname of the major version the headers are of (libcrypto.so.3 for 3.x).
    const std::string name = "libcrypto.so." + std::to_string(OPENSSL_VERSION_MAJOR);
    const Engyn::SharedLibrary library = Engyn::SharedLibrary::Open(name.c_str());
    library.Bind(a.EVP_Digest, "EVP_Digest");
    library.Bind(a.EVP_sha256, "EVP_sha256");
    return a;
  }();
  return api;
}

}  // namespace

std::string CryptographyUtils::GetHashSha256(std::string_view original) {
  std::vector<uint8_t> bytes = StringUtils::GetBytes(original);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (Crypto().EVP_Digest(bytes.data(), bytes.size(), digest, &length, Crypto().EVP_sha256(), nullptr) != 1)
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
