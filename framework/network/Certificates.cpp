/*
 * Hashes a server certificate's public key and compares it with the entry a pin table holds in
 * scrambled form. For the check, the fresh hash gets its prefix, is scrambled with the table's key
 * and is compared with the stored bytes, so the stored entry stays scrambled. PlainPin goes the
 * other way and unscrambles an entry for a client that compares pins itself. The crypto functions
 * are bound on the first hash and shared by later ones.
 */
#include "framework/network/Certificates.hpp"

#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/x509.h>

#include <limits>

#include "framework/cryptography/XorCryptographer.hpp"
#include "framework/network/CertificatePinSettings.hpp"
#include "framework/utils/Base64.hpp"
#include "platform/engyn/core/SharedLibrary.hpp"

namespace Lanternfold::Network {

namespace {

// The certificate functions, opened at the first check rather than linked: a game that never
// checks a server does not load the crypto library.
struct X509Api {
  decltype(&::d2i_X509) d2i_X509 = nullptr;
  decltype(&::X509_free) X509_free = nullptr;
  decltype(&::X509_get_X509_PUBKEY) X509_get_X509_PUBKEY = nullptr;
  decltype(&::i2d_X509_PUBKEY) i2d_X509_PUBKEY = nullptr;
  decltype(&::EVP_Digest) EVP_Digest = nullptr;
  decltype(&::EVP_sha256) EVP_sha256 = nullptr;
};

// The static is filled by the lambda on the first call; the language makes that thread-safe, and
// later calls return the same table.
const X509Api& Api() {
  static const X509Api api = [] {
    X509Api a;
    // The major version of the headers used for the build picks the library, so the bound
    // functions fit the types declared above: major 3 gives "libcrypto.so.3".
    const std::string name = "libcrypto.so." + std::to_string(OPENSSL_VERSION_MAJOR);
    const Engyn::SharedLibrary library = Engyn::SharedLibrary::Open(name.c_str());
    library.Bind(a.d2i_X509, "d2i_X509");
    library.Bind(a.X509_free, "X509_free");
    library.Bind(a.X509_get_X509_PUBKEY, "X509_get_X509_PUBKEY");
    library.Bind(a.i2d_X509_PUBKEY, "i2d_X509_PUBKEY");
    library.Bind(a.EVP_Digest, "EVP_Digest");
    library.Bind(a.EVP_sha256, "EVP_sha256");
    return a;
  }();
  return api;
}

}  // namespace

std::string Certificates::ComputeCertificateHash(std::span<const uint8_t> certificateDer) {
  // d2i_X509 takes its length as a long, so a size that does not fit is refused before the cast
  // below.
  if (certificateDer.empty() || certificateDer.size() > static_cast<size_t>(std::numeric_limits<long>::max()))
    return {};
  const X509Api& api = Api();
  const unsigned char* in = certificateDer.data();
  X509* certificate = api.d2i_X509(nullptr, &in, static_cast<long>(certificateDer.size()));
  if (!certificate) return {};
  std::string hash;
  if (X509_PUBKEY* key = api.X509_get_X509_PUBKEY(certificate)) {
    // With a null output the call only returns the encoded length, which sizes the buffer for the
    // second call.
    const int length = api.i2d_X509_PUBKEY(key, nullptr);
    if (length > 0) {
      std::vector<uint8_t> spki(static_cast<size_t>(length));
      // The encoder moves this pointer past what it wrote, so the digest starts from spki.data()
      // instead.
      unsigned char* out = spki.data();
      unsigned char digest[EVP_MAX_MD_SIZE];
      unsigned int digestLength = 0;
      if (api.i2d_X509_PUBKEY(key, &out) == length &&
          api.EVP_Digest(spki.data(), spki.size(), digest, &digestLength, api.EVP_sha256(), nullptr) == 1)
        hash = Utils::Base64::Encode(std::span<const uint8_t>(digest, digestLength));
    }
  }
  // `key` belongs to the certificate and is not freed itself, so this must come after its last
  // use.
  api.X509_free(certificate);
  return hash;
}

std::vector<uint8_t> Certificates::ScramblePin(const std::string& hash, const std::string& key) {
  // The prefix goes on before scrambling, because the whole text is what is compared. A 32-byte
  // digest is 44 Base64 characters, 52 with the prefix.
  const std::string text = PinPrefix + hash;
  std::vector<uint8_t> bytes(text.begin(), text.end());
  Cryptography::XorCryptographer(key).Encrypt(bytes);
  return bytes;
}

bool Certificates::HasPin(const std::string& name, const CertificatePinSettings& pins) {
  return !pins.ScrambledPin(name).empty();
}

bool Certificates::CheckPinnedCertificate(std::span<const uint8_t> certificateDer, const std::string& name,
                                          const CertificatePinSettings& pins) {
  const std::vector<uint8_t> expected = pins.ScrambledPin(name);
  if (expected.empty() || pins.Key.empty()) return false;
  const std::string hash = ComputeCertificateHash(certificateDer);
  // Without this test the bare prefix would be scrambled and compared.
  if (hash.empty()) return false;
  return ScramblePin(hash, pins.Key) == expected;
}

bool Certificates::CheckPinnedCertificate(std::span<const uint8_t> certificateDer, const std::string& name) {
  auto pins = CertificatePinSettings::Instance();
  return pins && CheckPinnedCertificate(certificateDer, name, *pins);
}

}  // namespace Lanternfold::Network

namespace Lanternfold::Network {

std::string Certificates::PlainPin(const std::string& name) {
  auto pins = CertificatePinSettings::Instance();
  if (!pins || pins->Key.empty()) return {};
  std::vector<uint8_t> pin = pins->ScrambledPin(name);
  if (pin.empty()) return {};
  // Decrypts the local vector in place. The text keeps its "sha256//" prefix, the form libcurl
  // expects for a pinned key.
  Cryptography::XorCryptographer(pins->Key).Decrypt(pin);
  return std::string(pin.begin(), pin.end());
}

}  // namespace Lanternfold::Network
