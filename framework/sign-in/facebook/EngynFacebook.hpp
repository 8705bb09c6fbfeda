#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/sign-in/FacebookClient.hpp"

namespace Lanternfold::Facebook {

// Facebook over the platform's client. The login asks for `LoginPermissions`, retries a failed
// login with the dialog at most three times in the service's life, then reads the profile and
// the first page of friends.
class EngynFacebook : public Engyn::Object, public BaseFacebook {
 public:
  static constexpr uint32_t UserPhotoSize = 100;
  static constexpr uint32_t MaxLoginRetries = 3;
  static constexpr const char* AppUsersValue = "app_users";
  static constexpr const char* AppNonUsersValue = "app_non_users";
  static constexpr const char* LoginNeedsUiText = "Login needs ui.";
  static constexpr const char* LoginCancelledText = "Login cancelled.";
  static constexpr const char* UnreadableUserText = "Could not read the user json";
  static constexpr const char* UnreadableFriendsText = "Could not read the friends json";
  static constexpr const char* InvalidUserIdText = "Invalid userId";
  static constexpr const char* MissingPermissionsText = "User does not have the requested permissions.";
  static constexpr const char* PostCancelledText = "Post on wall cancelled.";
  static constexpr const char* SetAppIdText =
      "Engyn Facebook SDK does not have the option to set the app id programatically.";

  explicit EngynFacebook(std::shared_ptr<Engyn::SignIn::IFacebookClient> client)
      : _client(std::move(client)) {}

  static void DescribeDependencies(Dependency::InjectionDescriptor<EngynFacebook>& d) {
    d.Field(&EngynFacebook::_runner, Dependency::RequiredDependency());
  }
  // For a service made by hand rather than by the container.
  void SetRunner(std::shared_ptr<Utils::ICoroutineRunner> runner) { _runner = std::move(runner); }

  bool IsAvailable() override { return true; }
  bool IsConnected() override { return _client->IsLoggedIn() && !_connecting; }
  bool IsConnecting() override { return _connecting; }
  void SendAppRequest(std::shared_ptr<FacebookAppRequest> req, FacebookAppRequestDelegate cbk) override;
  void PostOnWallWithDialog(std::shared_ptr<FacebookWallPost> pub, FacebookWallPostDelegate cbk) override;
  void QueryGraph(std::shared_ptr<FacebookGraphQuery> req, FacebookGraphQueryDelegate cbk) override;
  void Login(Base::ErrorDelegate cbk, bool withUi) override;
  void Logout(Base::ErrorDelegate cbk) override;
  void LoadPhoto(const std::string& userId, FacebookPhotoDelegate cbk) override;
  bool HasPermissions(const std::vector<std::string>& permissions) override;
  void AskForPermissions(const std::vector<std::string>& permissions,
                         FacebookPermissionsDelegate cbk) override;
  void RefreshFriends(Base::ErrorDelegate cbk) override;
  std::string AppId() override { return _client->AppId(); }
  // Throws NotSupportedError: the client's app id belongs to the build.
  void SetAppId(const std::string& appId) override;
  std::string ApiVersion() override { return _client->GraphApiVersion(); }
  void SetApiVersion(const std::string& version) override { _client->SetGraphApiVersion(version); }
  std::shared_ptr<FacebookUser> User() override { return _user; }
  const std::vector<FacebookUser>& Friends() override { return _friends; }
  std::vector<std::string>& LoginPermissions() override { return _loginPermissions; }

  // One Graph object read as a user: none when "id" or "name" is missing or null.
  static std::optional<FacebookUser> ReadUser(const Attributes::AttrPtr<Attributes::Attr>& node);
  static std::string ProfilePath();
  static std::string FriendsPath();

 private:
  void LoginAttempt(bool withUi, Base::ErrorDelegate cbk);
  void AfterLoginAnswer(OptionalError err, Base::ErrorDelegate cbk);
  void ReadProfile(Base::ErrorDelegate cbk);
  void EndLogin(const OptionalError& err, const Base::ErrorDelegate& cbk);
  Engyn::Routine WaitForLogout(LifeGuard guard, Base::ErrorDelegate cbk);
  void FinishLogout(const Base::ErrorDelegate& cbk);
  void Download(const std::string& url, FacebookPhotoDelegate cbk);
  // An error for the log, without the token.
  std::string ForLog(const OptionalError& err) const;

  std::shared_ptr<Engyn::SignIn::IFacebookClient> _client;
  std::shared_ptr<Utils::ICoroutineRunner> _runner;
  bool _connecting = false;
  std::shared_ptr<FacebookUser> _user;
  uint32_t _loginRetries = 0;
  std::vector<FacebookUser> _friends;
  std::vector<std::string> _loginPermissions;
  std::optional<std::vector<std::string>> _userPermissions;
  Liveness _life;
};

}  // namespace Lanternfold::Facebook
