/*
 * Accepts or refuses a server's certificate by the pins of one named set and records the outcome.
 */
#include "framework/network/EngynWebRequestCertificateHandler.hpp"

#include "framework/network/CertificatePinSettings.hpp"
#include "framework/network/Certificates.hpp"

namespace Lanternfold::Network {

bool EngynWebRequestCertificateHandler::ValidateCertificate(std::span<const uint8_t> certificateDer) {
  // Held for the whole call, so both steps use the same table.
  auto pins = CertificatePinSettings::Instance();
  if (!pins || !Certificates::HasPin(_name, *pins)) {
    _success = true;
    return true;
  }
  _success = Certificates::CheckPinnedCertificate(certificateDer, _name, *pins);
  return _success;
}

}  // namespace Lanternfold::Network
