#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/IUserService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// For tests: an identity the test sets; nothing is stored or generated.
class FakeUserService : public Engyn::Object, public IUserService {
 public:
  explicit FakeUserService(uint64_t userId = 0) : Id(userId) {}
  uint64_t Id;
  std::shared_ptr<LocalUser> Local;
  std::vector<std::shared_ptr<Login::User>> FriendList;
  std::optional<std::string> Session;
  std::string Token;
  bool Registered = false;
  std::optional<std::string> Privilege;
  int ClearUserCalls = 0;
  int ClearStoredUserCalls = 0;

  std::shared_ptr<LocalUser> User() const override { return Local; }
  const std::vector<std::shared_ptr<Login::User>>& Friends() const override { return FriendList; }
  uint64_t UserId() override { return Id; }
  std::optional<std::string> SessionId() const override { return Session; }
  std::string SecurityToken() override { return Token; }
  bool UserHasRegistered() override { return Registered; }
  const std::optional<std::string>& PrivilegeToken() const override { return Privilege; }
  void ClearUser() override { ++ClearUserCalls; }
  void ClearStoredUser() override { ++ClearStoredUserCalls; }
};

}  // namespace Lanternfold::Login
