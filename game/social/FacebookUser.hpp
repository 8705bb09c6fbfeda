#pragma once
#include <string>

// The signed-in account of the Facebook sign-in.
struct FacebookUser {
  std::string UserId;
  std::string Name;
};
