#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/User.hpp"

namespace Lanternfold::Login {

// Defined with the user service (framework/login); callers here only pass it on.
class LocalUser;

// The identity of the player on this device.
class IUserService {
 public:
  virtual ~IUserService() = default;
  // The local user of the last login; an empty one before it, none while an answer is read.
  virtual std::shared_ptr<LocalUser> User() const = 0;
  virtual const std::vector<std::shared_ptr<Login::User>>& Friends() const = 0;
  // The player's user id (the impersonated one while set); generated and stored on first use.
  virtual uint64_t UserId() = 0;
  // The current login's session id; none without a local user.
  virtual std::optional<std::string> SessionId() const = 0;
  // Proves the user id to the back end; generated and kept secret on first use.
  virtual std::string SecurityToken() = 0;
  virtual bool UserHasRegistered() = 0;
  virtual const std::optional<std::string>& PrivilegeToken() const = 0;
  virtual void ClearUser() = 0;
  virtual void ClearStoredUser() = 0;
};

}  // namespace Lanternfold::Login
