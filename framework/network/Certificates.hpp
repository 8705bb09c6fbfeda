#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Lanternfold::Network {

class CertificatePinSettings;

// The public-key pin check of the back end's certificate.
class Certificates {
 public:
  static constexpr const char* DefaultSetName = "basegame";
  static constexpr const char* PinPrefix = "sha256//";

  // Base64 of the SHA-256 of the certificate's SubjectPublicKeyInfo, as DER; "" when the bytes
  // are not a DER certificate.
  static std::string ComputeCertificateHash(std::span<const uint8_t> certificateDer);
  // The pin text of a hash, scrambled with `key` as the table's entries are.
  static std::vector<uint8_t> ScramblePin(const std::string& hash, const std::string& key);
  // Whether the certificate's key is the pin of `name` (or of "basegame" when the table has no
  // `name`). False for bytes that are not a certificate and when the table names no pin.
  static bool CheckPinnedCertificate(std::span<const uint8_t> certificateDer, const std::string& name,
                                     const CertificatePinSettings& pins);
  // With the build's pin table; false without one.
  static bool CheckPinnedCertificate(std::span<const uint8_t> certificateDer, const std::string& name);
  // The pin text of `name` in the clear, for a client that checks it itself (libcurl's pinned
  // key); empty without a table or a pin.
  static std::string PlainPin(const std::string& name);
  // Whether a pin applies to `name` at all; without one the standard validation alone decides.
  static bool HasPin(const std::string& name, const CertificatePinSettings& pins);
};

}  // namespace Lanternfold::Network
