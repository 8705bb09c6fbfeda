#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/login/ILink.hpp"
#include "framework/sign-in/google/IGoogle.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Google {

// The sign-in link "gp": the Play Games account as the back end's linking sees it. A service
// that is not available (the empty one) counts as disconnected, whatever it says, so no debug
// account is ever linked.
class GooglePlayLink : public Engyn::Object, public Login::ILink, public Engyn::IDisposable {
 public:
  static constexpr const char* LinkName = "gp";
  static constexpr const char* ExternalIdKey = "gp_external_id";
  static constexpr const char* UserNameKey = "gp_user_name";
  static constexpr const char* AccessTokenKey = "gp_access_token";
  static constexpr const char* NoPhotoText = "Not Implementing Update User Photo Yet";
  static constexpr const char* NoIsFriendText = "Not Implementing Is Friend Yet";

  explicit GooglePlayLink(bool silent) : _loginSilent(silent) {}

  static void DescribeDependencies(Dependency::InjectionDescriptor<GooglePlayLink>& d) {
    d.Field(&GooglePlayLink::_googlePlay, Dependency::RequiredDependency());
    d.Initializer(&GooglePlayLink::Init);
  }
  // For a link made by hand rather than by the container.
  void SetGoogle(std::shared_ptr<IGoogle> google) { _googlePlay = std::move(google); }
  // Takes the service's state and listens to it; after its service is set.
  void Init();
  bool LoginSilent() const { return _loginSilent; }

  std::string Name() const override { return LinkName; }
  Login::LinkState State() const override { return _state; }
  void AddStateChangeDelegate(Login::StateChangeDelegate cbk) override;
  void ClearStateChangeDelegate() override { _eventStateChange.clear(); }
  void Login(Base::ErrorDelegate cbk) override;
  // Leaves the Play Games sign-in as it is.
  void Logout() override {}
  void UpdateUser(Login::User& user) override;
  void UpdateLocalUser(Login::LocalUser& user) override;
  Attributes::AttrPtr<Attributes::AttrDic> GetLinkData() override;
  void GetFriendsData(std::vector<Login::UserMapping>& mappings) override;
  // Stores no photo; answers at once, without an error, so the next link's photo is asked for.
  void UpdateUserPhoto(const std::shared_ptr<Login::User>& user, uint32_t photoSize,
                       Base::ErrorDelegate cbk) override;
  bool IsFriend(const Login::User& user) override;
  void Dispose() override { _subscription.Reset(); }

 private:
  // Connected and available: the only state in which the link has an account.
  bool ServiceConnected() const;
  void OnStateChanged();
  // The signed-in player or a friend carrying one of the user's "gp" ids.
  const GoogleUser* Find(const Login::User& user) const;

  std::vector<Login::StateChangeDelegate> _eventStateChange;
  Login::LinkState _state = Login::LinkState::Disconnected;
  bool _loginSilent = false;
  std::shared_ptr<IGoogle> _googlePlay;
  Engyn::Subscription _subscription;
  Liveness _life;
};

}  // namespace Lanternfold::Google
