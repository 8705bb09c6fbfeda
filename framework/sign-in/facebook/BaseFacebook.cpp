#include "framework/sign-in/facebook/EmptyFacebook.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"

namespace Lanternfold::Facebook {

std::string BaseFacebook::GetFriendsIds(const FacebookFriendFilterDelegate& includeFriend) {
  _scratch.clear();
  for (const auto& user : Friends())
    if (!includeFriend || includeFriend(user)) _scratch.push_back(&user);
  std::string out;
  for (size_t i = 0; i < _scratch.size(); ++i) {
    if (i > 0) out += ',';
    out += _scratch[i]->UserId;
  }
  _scratch.clear();
  return out;
}

void EmptyFacebook::Login(Base::ErrorDelegate cbk, bool) {
  _isConnected = true;
  if (cbk) cbk(std::nullopt);
  NotifyStateChanged();
}

void EmptyFacebook::Logout(Base::ErrorDelegate cbk) {
  _isConnected = false;
  if (cbk) cbk(std::nullopt);
  NotifyStateChanged();
}

}  // namespace Lanternfold::Facebook
