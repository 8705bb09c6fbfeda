#pragma once
#include <memory>

#include "game/social/FacebookUser.hpp"

// The Facebook sign-in, as far as tracking reads it.
class IFacebook {
 public:
  virtual ~IFacebook() = default;
  // None while no account is signed in.
  virtual std::shared_ptr<FacebookUser> User() const = 0;
};
