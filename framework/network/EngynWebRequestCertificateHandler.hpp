#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace Lanternfold::Network {

// Asked by the engine request with the server's leaf certificate, after the chain check: runs
// the pin check of its certificate set and keeps the outcome.
class EngynWebRequestCertificateHandler {
 public:
  explicit EngynWebRequestCertificateHandler(std::string name) : _name(std::move(name)) {}

  // True accepts the server. A set without a pin (an empty table, no entry for the name nor for
  // "basegame") accepts: the standard validation has passed already.
  bool ValidateCertificate(std::span<const uint8_t> certificateDer);

  const std::string& Name() const { return _name; }
  // The outcome of the last check; false until one has run.
  bool Success() const { return _success; }

 private:
  std::string _name;
  bool _success = false;
};

}  // namespace Lanternfold::Network
