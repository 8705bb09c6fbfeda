#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/login/ILink.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Facebook {

// The sign-in link "fb": the Facebook account as the back end's linking sees it, with its
// friends and their photos.
class FacebookLink : public Engyn::Object, public Login::ILink, public Engyn::IDisposable {
 public:
  static constexpr const char* LinkName = "fb";
  static constexpr const char* PhotoFolder = "LFLoginFacebook/";

  explicit FacebookLink(bool loginWithUi) : _loginWithUi(loginWithUi) {}

  static void DescribeDependencies(Dependency::InjectionDescriptor<FacebookLink>& d) {
    d.Field(&FacebookLink::_facebook, Dependency::RequiredDependency());
    d.Initializer(&FacebookLink::Init);
  }
  // For a link made by hand rather than by the container.
  void SetFacebook(std::shared_ptr<IFacebook> facebook) { _facebook = std::move(facebook); }
  // Takes the service's state and listens to it; after its service is set.
  void Init();

  std::string Name() const override { return LinkName; }
  Login::LinkState State() const override { return _state; }
  void AddStateChangeDelegate(Login::StateChangeDelegate cbk) override;
  void ClearStateChangeDelegate() override { _eventStateChange.clear(); }
  void Login(Base::ErrorDelegate cbk) override;
  void Logout() override;
  void Logout(Base::ErrorDelegate cbk);
  void UpdateUser(Login::User& user) override;
  void UpdateLocalUser(Login::LocalUser& user) override;
  Attributes::AttrPtr<Attributes::AttrDic> GetLinkData() override;
  void GetFriendsData(std::vector<Login::UserMapping>& mappings) override;
  void UpdateUserPhoto(const std::shared_ptr<Login::User>& user, uint32_t photoSize,
                       Base::ErrorDelegate cbk) override;
  bool IsFriend(const Login::User& user) override { return Find(user) != nullptr; }
  void Dispose() override { _subscription.Reset(); }

  // Where the photo of user `userId` at `photoSize` is kept.
  static std::string PhotoPath(uint64_t userId, uint32_t photoSize);

 private:
  void OnStateChanged();
  // The signed-in account or a friend carrying one of the user's "fb" ids.
  const FacebookUser* Find(const Login::User& user);

  std::vector<Login::StateChangeDelegate> _eventStateChange;
  Login::LinkState _state = Login::LinkState::Disconnected;
  bool _loginWithUi = false;
  std::shared_ptr<IFacebook> _facebook;
  Engyn::Subscription _subscription;
  Liveness _life;
};

}  // namespace Lanternfold::Facebook
