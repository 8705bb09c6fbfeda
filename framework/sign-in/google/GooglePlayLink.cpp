/*
 * Presents the Google service to the login system as one of its links, passing on state changes,
 * the user's identity and the friends. The link state is worked out from the service at Init and
 * again on each state event. Most calls accept a missing service and then do nothing, return empty
 * data or report an error.
 */
#include "framework/sign-in/google/GooglePlayLink.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/User.hpp"

namespace Lanternfold::Google {

namespace {
constexpr const char* kTag = "GooglePlay";
}

bool GooglePlayLink::ServiceConnected() const {
  return _googlePlay && _googlePlay->IsAvailable() && _googlePlay->IsConnected();
}

void GooglePlayLink::Init() {
  if (!_googlePlay) return;
  // Sets the starting state without telling listeners; they hear only of later events.
  _state = ServiceConnected() ? Login::LinkState::Connected : Login::LinkState::Disconnected;
  const LifeGuard guard = _life.Guard();
  _subscription = _googlePlay->StateChangeEvent().Subscribe([this, guard] {
    if (guard) OnStateChanged();
  });
}

void GooglePlayLink::AddStateChangeDelegate(Login::StateChangeDelegate cbk) {
  if (cbk) _eventStateChange.push_back(std::move(cbk));
}

void GooglePlayLink::OnStateChanged() {
  // The event is also raised by a failed sign-in, so listeners may be told Disconnected twice
  // running.
  _state = ServiceConnected() ? Login::LinkState::Connected : Login::LinkState::Disconnected;
  // Works on a copy, because a listener may add another one and so reallocate the original list
  // during the loop.
  const auto listeners = _eventStateChange;
  for (const auto& listener : listeners) listener(_state);
}

void GooglePlayLink::Login(Base::ErrorDelegate cbk) {
  if (!_googlePlay) {
    if (cbk) cbk(Base::Error("No Google service"));
    return;
  }
  _googlePlay->Login(std::move(cbk), _loginSilent);
}

// Needs a service that is not null; UpdateUser checks that first. The result points into the
// service's own data, so use it at once and do not keep it. The signed-in user is tried before the
// friends.
const GoogleUser* GooglePlayLink::Find(const Login::User& user) const {
  const std::vector<std::string> ids = user.GetExternalIds(LinkName);
  auto holds = [&ids](const GoogleUser& g) {
    return std::find(ids.begin(), ids.end(), g.UserId) != ids.end();
  };
  const std::shared_ptr<GoogleUser> own = _googlePlay->User();
  if (own && holds(*own)) return own.get();
  if (const auto& friends = _googlePlay->Friends())
    for (const auto& f : *friends)
      if (holds(f)) return &f;
  return nullptr;
}

void GooglePlayLink::UpdateUser(Login::User& user) {
  if (!ServiceConnected() || !_googlePlay->User()) return;
  if (const GoogleUser* g = Find(user)) user.AddName(g->Name, "");
}

void GooglePlayLink::UpdateLocalUser(Login::LocalUser& user) {
  if (!ServiceConnected()) return;
  const std::shared_ptr<GoogleUser> g = _googlePlay->User();
  // An empty id would create a link that identifies nobody.
  if (!g || g->UserId.empty()) return;
  user.AddLink(g->UserId, LinkName);
  user.AddName(g->Name, LinkName);
}

Attributes::AttrPtr<Attributes::AttrDic> GooglePlayLink::GetLinkData() {
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  // Without a service or a known user the caller gets an empty dictionary, never null.
  if (!_googlePlay || !_googlePlay->IsAvailable()) return data;
  const std::shared_ptr<GoogleUser> g = _googlePlay->User();
  if (!g || g->UserId.empty()) return data;
  data->SetValue(ExternalIdKey, g->UserId);
  data->SetValue(UserNameKey, g->Name);
  data->SetValue(AccessTokenKey, _googlePlay->AccessToken());
  return data;
}

void GooglePlayLink::GetFriendsData(std::vector<Login::UserMapping>& mappings) {
  if (!_googlePlay) return;
  // The friends are optional and stay unset until a sign-in has loaded them; the list is then left
  // unchanged.
  if (const auto& friends = _googlePlay->Friends())
    for (const auto& f : *friends) mappings.push_back({f.UserId, LinkName});
}

void GooglePlayLink::UpdateUserPhoto(const std::shared_ptr<Login::User>&, uint32_t, Base::ErrorDelegate cbk) {
  Base::Log::e(kTag, NoPhotoText);
  if (cbk) cbk(std::nullopt);
}

bool GooglePlayLink::IsFriend(const Login::User&) {
  Base::Log::e(kTag, NoIsFriendText);
  return false;
}

}  // namespace Lanternfold::Google
