#include "framework/sign-in/apple-sign-in/AppleSignInLink.hpp"

#include "framework/login/LocalUser.hpp"
#include "framework/network/User.hpp"

namespace Lanternfold::AppleSignIn {

void AppleSignInLink::Init() {
  if (!_appleSignIn) return;
  const LifeGuard guard = _life.Guard();
  _subscription = _appleSignIn->StateChangeEvent().Subscribe([this, guard] {
    if (guard) OnStateChanged();
  });
}

void AppleSignInLink::AddStateChangeDelegate(Login::StateChangeDelegate cbk) {
  if (cbk) _eventStateChange.push_back(std::move(cbk));
}

void AppleSignInLink::OnStateChanged() {
  if (_eventStateChange.empty() || !_appleSignIn || _appleSignIn->IsConnecting()) return;
  _state = _appleSignIn->IsConnected() ? Login::LinkState::Connected : Login::LinkState::Disconnected;
  const auto listeners = _eventStateChange;
  for (const auto& listener : listeners) listener(_state);
}

void AppleSignInLink::Login(Base::ErrorDelegate cbk) {
  if (_appleSignIn)
    _appleSignIn->Login(std::move(cbk), _loginWithUi);
  else if (cbk)
    cbk(Base::Error(AppleSignInErrorCode::kUnavailable, "No AppleSignIn service"));
}

void AppleSignInLink::Logout() {
  if (_appleSignIn) _appleSignIn->Logout({});
}

void AppleSignInLink::UpdateUser(Login::User& user) {
  if (!_appleSignIn) return;
  const AppleSignInUser apple = _appleSignIn->User();
  // Only the signed-in account's own user: the linking service passes every user it loads.
  if (apple.UserId.empty() || !user.HasLink(LinkName, apple.UserId)) return;
  user.AddName(apple.FullName, "");
}

void AppleSignInLink::UpdateLocalUser(Login::LocalUser& user) {
  if (!_appleSignIn || !_appleSignIn->IsConnected()) return;
  const AppleSignInUser apple = _appleSignIn->User();
  user.AddLink(apple.UserId, LinkName);
  user.AddName(apple.FullName, LinkName);
}

Attributes::AttrPtr<Attributes::AttrDic> AppleSignInLink::GetLinkData() {
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  const AppleSignInUser apple = _appleSignIn ? _appleSignIn->User() : AppleSignInUser{};
  // Without an account there is nothing to link.
  if (apple.UserId.empty()) return data;
  data->SetValue("apple_external_id", apple.UserId);
  data->SetValue("state", apple.State);
  data->SetValue("authorization_code", apple.AuthCode);
  data->SetValue("identity_token", apple.IdentityToken);
  data->SetValue("real_user_status", apple.RealUserStatus);
  return data;
}

void AppleSignInLink::UpdateUserPhoto(const std::shared_ptr<Login::User>&, uint32_t,
                                      Base::ErrorDelegate cbk) {
  if (cbk) cbk(Base::Error(AppleSignInErrorCode::kUnavailable, kNoPhotoText));
}

}  // namespace Lanternfold::AppleSignIn
