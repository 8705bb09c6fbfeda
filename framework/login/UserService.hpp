#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// The player's identity on this device. The user id and the registered flag are kept in the
// "persistent" storage; the security token in the keychain (on the desktop a file of its own),
// never in the preferences: a token an older version left there is moved once and deleted.
class UserService : public Engyn::Object, public IUserService, public Engyn::IDisposable {
 public:
  static constexpr const char* UserIdStorageKey = "LanternfoldLoginUserId";
  static constexpr const char* UserHasRegisteredStorageKey = "LanternfoldLoginHasRegistered";
  static constexpr const char* SecurityTokenStorageKey = "LanternfoldLoginClientToken";
  static constexpr const char* AttrKeyUserId = "user_id";
  static constexpr const char* AttrKeyLinksData = "linked_accounts";
  static constexpr const char* AttrKeyLinkProvider = "provider_type";
  static constexpr const char* AttrKeyLinkExternalId = "external_id";
  static constexpr const char* AttrKeyRegistrationTs = "registration_date";
  // What the login reports when LoadLocalUser fails.
  static constexpr const char* CouldNotLoadUserText = "Could not load the user.";

  static void DescribeDependencies(Dependency::InjectionDescriptor<UserService>& d) {
    d.Field(&UserService::_storage, Dependency::RequiredDependency("persistent"));
  }

  UserService();
  // For tests and hand-made services; a null storage keeps everything in memory.
  explicit UserService(std::shared_ptr<Attributes::IAttrStorage> storage);

  std::shared_ptr<LocalUser> User() const override { return _user; }
  void SetUser(std::shared_ptr<LocalUser> user) { _user = std::move(user); }
  const std::vector<std::shared_ptr<Login::User>>& Friends() const override { return _friends; }
  void SetFriends(std::vector<std::shared_ptr<Login::User>> friends) { _friends = std::move(friends); }
  const std::vector<std::shared_ptr<Login::User>>& Users() const { return _users; }
  void SetUsers(std::vector<std::shared_ptr<Login::User>> users) { _users = std::move(users); }

  uint64_t UserId() override;
  // Ignored while impersonating; a non-zero id marks the player registered.
  void SetUserId(uint64_t userId);
  std::optional<std::string> SessionId() const override;
  std::string SecurityToken() override;
  // None removes the stored token.
  void SetSecurityToken(std::optional<std::string> token);
  bool UserHasRegistered() override;
  void SetUserHasRegistered(bool registered);
  const std::optional<std::string>& PrivilegeToken() const override { return _privilegeToken; }
  void SetPrivilegeToken(std::optional<std::string> token) { _privilegeToken = std::move(token); }
  uint64_t ImpersonatedUserId() const { return _impersonatedUserId; }
  void SetImpersonatedUserId(uint64_t userId) { _impersonatedUserId = userId; }
  bool IsImpersonated() const { return _impersonatedUserId != 0; }

  // From the "login_data" of a login answer; false (and nothing changed) without a valid user id.
  bool LoadLocalUser(const Attributes::AttrPtr<Attributes::Attr>& data);
  // None unless `data` is a dictionary whose "user_id" is a non-zero unsigned 64-bit number.
  static std::shared_ptr<Login::User> LoadUser(const Attributes::AttrPtr<Attributes::Attr>& data);
  // "linked_accounts": provider -> id, or a list of {"provider_type", "external_id"}.
  static std::vector<UserMapping> ParseUserMappings(const Attributes::AttrPtr<Attributes::Attr>& data);
  // A number above 0, or its decimal text, that fits in 64 bits; 0 for anything else.
  static uint64_t ParseUserId(const Attributes::AttrPtr<Attributes::Attr>& value);

  void GetFriendsByTempId(const std::vector<std::string>& userIds,
                          std::vector<std::shared_ptr<Login::User>>& users) const;
  void AddFriends(const std::vector<std::shared_ptr<Login::User>>& friends);
  // Appends the users no cached user equals.
  void UpdateUsersCache(const std::vector<std::shared_ptr<Login::User>>& users);
  void ClearUsersCache() { _users.clear(); }

  void ClearUser() override;
  // Forgets the user id and the registered flag (the next read makes a new id); the token stays.
  void ClearStoredUser() override;
  void Dispose() override;

 private:
  std::string ReadStoredToken();

  std::shared_ptr<Attributes::IAttrStorage> _storage;
  uint64_t _userId = 0;
  bool _userHasRegistered = false;
  bool _userHasRegisteredLoaded = false;
  uint64_t _impersonatedUserId = 0;
  std::vector<std::shared_ptr<Login::User>> _users;
  std::vector<std::shared_ptr<Login::User>> _friends;
  std::optional<std::string> _privilegeToken;
  std::shared_ptr<LocalUser> _user;
  std::string _securityToken;
};

}  // namespace Lanternfold::Login
