#pragma once
#include <cstdint>

#include "framework/login/IUserService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// For tests: a user id the test sets.
class FakeUserService : public Engyn::Object, public IUserService {
 public:
  explicit FakeUserService(uint64_t userId = 0) : Id(userId) {}
  uint64_t Id;
  uint64_t UserId() override { return Id; }
};

}  // namespace Lanternfold::Login
