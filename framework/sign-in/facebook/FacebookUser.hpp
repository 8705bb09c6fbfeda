#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Lanternfold::Facebook {

// The error codes of the Facebook service; other errors carry code 0 and the client's text.
struct FacebookErrors {
  static constexpr int32_t LoginNeedsUI = 100;
  static constexpr int32_t DialogCancelled = 101;
};

// A Facebook account: the signed-in one (with its token) or a friend. Equal by id.
class FacebookUser {
 public:
  std::string UserId;
  std::string Name;
  // A credential: it leaves only in the link data, never in ToString or a log line.
  std::string AccessToken;
  // Empty when Facebook shows a silhouette.
  std::string PhotoUrl;
  bool UsesApp = false;

  FacebookUser() = default;
  FacebookUser(std::string userId, std::string name, bool usesApp)
      : UserId(std::move(userId)), Name(std::move(name)), UsesApp(usesApp) {}

  bool operator==(const FacebookUser& other) const { return UserId == other.UserId; }
  size_t GetHashCode() const { return std::hash<std::string>{}(UserId); }
  // Id, name and whether the account has the app; never the token.
  std::string ToString() const;
};

// Two absent users are equal too.
inline bool SameUser(const std::shared_ptr<FacebookUser>& a, const std::shared_ptr<FacebookUser>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

}  // namespace Lanternfold::Facebook
