#pragma once
#include <cstdint>
#include <span>

namespace Lanternfold::Cryptography {

// Changes bytes in place; Decrypt undoes Encrypt.
class ICryptographer {
 public:
  virtual ~ICryptographer() = default;
  virtual void Encrypt(std::span<uint8_t> data) = 0;
  virtual void Decrypt(std::span<uint8_t> data) = 0;
};

}  // namespace Lanternfold::Cryptography
