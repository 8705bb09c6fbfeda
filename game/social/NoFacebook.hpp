#pragma once
#include <memory>

#include "game/social/IFacebook.hpp"
#include "platform/engyn/core/Object.hpp"

// No Facebook sign-in in this build: never an account.
class NoFacebook : public Engyn::Object, public IFacebook {
 public:
  std::shared_ptr<FacebookUser> User() const override { return nullptr; }
};
