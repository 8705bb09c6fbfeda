#pragma once
#include <cstdint>

namespace Lanternfold::Login {

// The identity of the player on this device.
class IUserService {
 public:
  virtual ~IUserService() = default;
  // The logged-in user's id; 0 until known.
  virtual uint64_t UserId() = 0;
};

}  // namespace Lanternfold::Login
