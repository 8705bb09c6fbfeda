#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/sign-in/facebook/IFacebook.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Facebook {

// Facebook in a build without it: never available; a login only flips a flag and every request
// answers at once without an error.
class EmptyFacebook : public Engyn::Object, public BaseFacebook {
 public:
  bool IsAvailable() override { return false; }
  bool IsConnected() override { return _isConnected; }
  bool IsConnecting() override { return false; }
  void SendAppRequest(std::shared_ptr<FacebookAppRequest> req, FacebookAppRequestDelegate cbk) override {
    if (cbk && req) cbk(*req, std::nullopt);
  }
  void PostOnWallWithDialog(std::shared_ptr<FacebookWallPost> pub, FacebookWallPostDelegate cbk) override {
    if (cbk && pub) cbk(*pub, std::nullopt);
  }
  void QueryGraph(std::shared_ptr<FacebookGraphQuery> req, FacebookGraphQueryDelegate cbk) override {
    if (cbk && req) cbk(*req, std::nullopt);
  }
  void Login(Base::ErrorDelegate cbk, bool withUi) override;
  void Logout(Base::ErrorDelegate cbk) override;
  void LoadPhoto(const std::string&, FacebookPhotoDelegate cbk) override {
    if (cbk) cbk(nullptr, std::nullopt);
  }
  bool HasPermissions(const std::vector<std::string>&) override { return false; }
  void AskForPermissions(const std::vector<std::string>&, FacebookPermissionsDelegate cbk) override {
    if (cbk) cbk({}, std::nullopt);
  }
  void RefreshFriends(Base::ErrorDelegate cbk) override {
    if (cbk) cbk(std::nullopt);
  }
  std::string AppId() override { return {}; }
  void SetAppId(const std::string&) override {}
  std::string ApiVersion() override { return {}; }
  void SetApiVersion(const std::string&) override {}
  std::shared_ptr<FacebookUser> User() override { return _user; }
  const std::vector<FacebookUser>& Friends() override { return _friends; }
  std::vector<std::string>& LoginPermissions() override { return _loginPermissions; }

 private:
  std::shared_ptr<FacebookUser> _user = std::make_shared<FacebookUser>();
  std::vector<FacebookUser> _friends;
  std::vector<std::string> _loginPermissions;
  bool _isConnected = false;
};

}  // namespace Lanternfold::Facebook
