/*
 * Adapts the Facebook service to the login system's link interface. Init takes the first
 * connection state and subscribes to the service, whose later changes reach the registered
 * delegates through OnStateChanged. Login, logout and photo loading are passed on to the service,
 * while user updates match the back end's users with Facebook accounts by their external ids. Each
 * method copes with an absent service.
 */
#include "framework/sign-in/facebook/FacebookLink.hpp"

#include <algorithm>

#include "framework/io/ImageUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/User.hpp"

namespace Lanternfold::Facebook {

void FacebookLink::Init() {
  if (!_facebook) return;
  _state = _facebook->IsConnected() ? Login::LinkState::Connected : Login::LinkState::Disconnected;
  // The guard is captured beside `this` and tested first, so an event arriving after the link's
  // life has ended doesn't touch its members.
  const LifeGuard guard = _life.Guard();
  _subscription = _facebook->StateChangeEvent().Subscribe([this, guard] {
    if (guard) OnStateChanged();
  });
}

void FacebookLink::AddStateChangeDelegate(Login::StateChangeDelegate cbk) {
  if (cbk) _eventStateChange.push_back(std::move(cbk));
}

void FacebookLink::OnStateChanged() {
  // Reported once the login or logout has ended, and only to someone listening.
  if (_eventStateChange.empty() || !_facebook || _facebook->IsConnecting()) return;
  _state = _facebook->IsConnected() ? Login::LinkState::Connected : Login::LinkState::Disconnected;
  // Iterate over a copy: a listener may add or clear delegates while being called, which would
  // invalidate iterators into the member vector.
  const auto listeners = _eventStateChange;
  for (const auto& listener : listeners) listener(_state);
}

void FacebookLink::Login(Base::ErrorDelegate cbk) {
  if (!_facebook) {
    // Even without a service the caller gets its answer, here as an error; Logout below reports
    // success instead, since there is nothing to end.
    if (cbk) cbk(Base::Error("No Facebook service"));
    return;
  }
  _facebook->Login(
      [cbk = std::move(cbk)](const std::optional<Base::Error>& err) {
        // Without the dialog there is nothing to link: not a failure.
        const bool needsUi = err && err->Code == FacebookErrors::LoginNeedsUI;
        if (cbk) cbk(needsUi ? std::nullopt : err);
      },
      _loginWithUi);
}

void FacebookLink::Logout() {
  if (_facebook) _facebook->Logout({});
}

void FacebookLink::Logout(Base::ErrorDelegate cbk) {
  if (_facebook)
    _facebook->Logout(std::move(cbk));
  else if (cbk)
    cbk(std::nullopt);
}

// The result is a borrowed pointer to the service's own user or into its friends list. Use it at
// once and don't store it, because a logout or a refresh of the friends may invalidate it.
const FacebookUser* FacebookLink::Find(const Login::User& user) {
  if (!_facebook) return nullptr;
  const std::vector<std::string> ids = user.GetExternalIds(LinkName);
  auto holds = [&ids](const FacebookUser& fb) {
    return std::find(ids.begin(), ids.end(), fb.UserId) != ids.end();
  };
  const std::shared_ptr<FacebookUser> own = _facebook->User();
  // After a logout the service holds a user with an empty id, which must not match an empty
  // external id.
  if (own && !own->UserId.empty() && holds(*own)) return own.get();
  for (const auto& f : _facebook->Friends())
    if (holds(f)) return &f;
  return nullptr;
}

void FacebookLink::UpdateUser(Login::User& user) {
  if (const FacebookUser* fb = Find(user)) user.AddName(fb->Name, "");
}

void FacebookLink::UpdateLocalUser(Login::LocalUser& user) {
  if (!_facebook || !_facebook->IsConnected()) return;
  const std::shared_ptr<FacebookUser> fb = _facebook->User();
  if (!fb) return;
  user.AddLink(fb->UserId, LinkName);
  user.AddName(fb->Name, LinkName);
}

Attributes::AttrPtr<Attributes::AttrDic> FacebookLink::GetLinkData() {
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  const std::shared_ptr<FacebookUser> fb = _facebook ? _facebook->User() : nullptr;
  // Without a signed-in account the result is an empty dictionary, not null, so callers can read
  // it unchecked.
  if (!fb || fb->UserId.empty()) return data;
  data->SetValue("external_id", fb->UserId);
  data->SetValue("fb_access_token", fb->AccessToken);
  return data;
}

void FacebookLink::GetFriendsData(std::vector<Login::UserMapping>& mappings) {
  if (!_facebook) return;
  for (const auto& f : _facebook->Friends()) mappings.push_back({f.UserId, LinkName});
}

// The size is part of the name, so sizes don't overwrite each other: user 42 at 128 gives
// "LFLoginFacebook/42_128.png" under the temporary data path.
std::string FacebookLink::PhotoPath(uint64_t userId, uint32_t photoSize) {
  return IO::PathsManager::Combine(
      IO::PathsManager::TemporaryDataPath(),
      std::string(PhotoFolder) + std::to_string(userId) + "_" + std::to_string(photoSize) + ".png");
}

void FacebookLink::UpdateUserPhoto(const std::shared_ptr<Login::User>& user, uint32_t photoSize,
                                   Base::ErrorDelegate cbk) {
  const std::vector<std::string> ids = user ? user->GetExternalIds(LinkName) : std::vector<std::string>();
  // A user without a Facebook id is no error: there is simply no photo to fetch.
  if (ids.empty() || ids.front().empty() || !_facebook) {
    if (cbk) cbk(std::nullopt);
    return;
  }
  // The callback holds the user by shared pointer and doesn't capture `this`, so it may run after
  // the link is gone.
  _facebook->LoadPhoto(ids.front(), [user, photoSize, cbk = std::move(cbk)](
                                        const Engyn::Ref<Engyn::Texture2D>& photo, const OptionalError& err) {
    if (err && err->HasError()) {
      if (cbk) cbk(err);
      return;
    }
    const std::string path = PhotoPath(user->Id, photoSize);
    // Written whole under a temporary name, then renamed: never a half-written photo in place.
    OptionalError written = IO::ImageUtils::SaveTextureToFile(photo, path);
    // The path is added only once the file is written, so the user never points at a photo that
    // failed to save.
    if (!written) user->AddPhotoPath(path, LinkName);
    if (cbk) cbk(written);
  });
}

}  // namespace Lanternfold::Facebook
