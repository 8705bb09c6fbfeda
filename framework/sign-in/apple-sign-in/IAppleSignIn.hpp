#pragma once
#include <cstdint>
#include <string>

#include "framework/base/Error.hpp"
#include "framework/login/ILoginStatus.hpp"

namespace Lanternfold::AppleSignIn {

// The signed-in Apple account. `AuthCode` and `IdentityToken` are credentials: they leave only
// in the link data the linking service posts.
struct AppleSignInUser {
  std::string UserId;
  std::string State;
  std::string FullName;
  std::string Email;
  std::string AuthCode;
  std::string IdentityToken;
  int64_t RealUserStatus = 0;
};

// The error codes a Sign in with Apple service answers with.
struct AppleSignInErrorCode {
  static constexpr int32_t kUnknown = 0;
  static constexpr int32_t kUnavailable = 1;
  static constexpr int32_t kRequiresUI = 2;
  static constexpr int32_t kAuthorization = 3;
  static constexpr int32_t kUserCancelled = 4;
};

// A Sign in with Apple service. No real one is part of this build; a platform component would
// fill the user and answer with the codes above.
class IAppleSignIn : public Login::ILoginStatus {
 public:
  virtual void Login(Base::ErrorDelegate cbk, bool withUi) = 0;
  virtual void Logout(Base::ErrorDelegate cbk) = 0;
  virtual AppleSignInUser User() = 0;
};

}  // namespace Lanternfold::AppleSignIn
