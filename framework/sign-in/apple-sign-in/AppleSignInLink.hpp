#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/login/ILink.hpp"
#include "framework/sign-in/apple-sign-in/IAppleSignIn.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppleSignIn {

// The sign-in link "as": the Apple account as the back end's linking sees it. It has no friends
// and no photos.
class AppleSignInLink : public Engyn::Object, public Login::ILink, public Engyn::IDisposable {
 public:
  static constexpr const char* LinkName = "as";
  static constexpr const char* kNoPhotoText = "Apple ID does not provide user photos";

  explicit AppleSignInLink(bool loginWithUi) : _loginWithUi(loginWithUi) {}

  static void DescribeDependencies(Dependency::InjectionDescriptor<AppleSignInLink>& d) {
    d.Field(&AppleSignInLink::_appleSignIn, Dependency::RequiredDependency());
  }
  // For a link made by hand rather than by the container.
  void SetAppleSignIn(std::shared_ptr<IAppleSignIn> service) { _appleSignIn = std::move(service); }
  // Listens to the service; after its service is set.
  void Init();

  std::string Name() const override { return LinkName; }
  Login::LinkState State() const override { return _state; }
  void AddStateChangeDelegate(Login::StateChangeDelegate cbk) override;
  void ClearStateChangeDelegate() override { _eventStateChange.clear(); }
  void Login(Base::ErrorDelegate cbk) override;
  void Logout() override;
  void UpdateUser(Login::User& user) override;
  void UpdateLocalUser(Login::LocalUser& user) override;
  Attributes::AttrPtr<Attributes::AttrDic> GetLinkData() override;
  void GetFriendsData(std::vector<Login::UserMapping>&) override {}
  void UpdateUserPhoto(const std::shared_ptr<Login::User>& user, uint32_t photoSize,
                       Base::ErrorDelegate cbk) override;
  bool IsFriend(const Login::User&) override { return false; }
  void Dispose() override { _subscription.Reset(); }

 private:
  void OnStateChanged();

  std::vector<Login::StateChangeDelegate> _eventStateChange;
  Login::LinkState _state = Login::LinkState::Disconnected;
  bool _loginWithUi = false;
  std::shared_ptr<IAppleSignIn> _appleSignIn;
  Engyn::Subscription _subscription;
  Liveness _life;
};

}  // namespace Lanternfold::AppleSignIn
