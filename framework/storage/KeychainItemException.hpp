#pragma once
#include <string>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Storage {

// A keychain call that returned a non-zero status.
class KeychainItemException : public Engyn::Exception {
 public:
  explicit KeychainItemException(int status)
      : Engyn::Exception("Keychain returned error " + std::to_string(status)) {}
};

}  // namespace Lanternfold::Storage
