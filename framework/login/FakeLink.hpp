/*
 * Simulates a link provider in memory, with no network or sign-in screen. A test queues errors and
 * sets the public fields; the calls then consume the queues, count themselves and answer through
 * their callbacks before returning. Login, Logout, Connect and Disconnect all change the state
 * through SetState, which tells the handlers. The user and link data given out depend on that
 * state.
 */
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/login/ILink.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/User.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// For tests: a provider "fb" whose sign-in is scripted. A successful login connects it with its
// account (`ExternalId`, `AccessToken`) and tells the state handlers.
//
//   link->FailNext(Base::Error("cancelled"));   link->Connect();   link->Disconnect();
class FakeLink : public Engyn::Object, public ILink {
 public:
  static constexpr const char* Provider = "fb";

  explicit FakeLink(std::string externalId = "100", std::string accessToken = "fb-token")
      : ExternalId(std::move(externalId)), AccessToken(std::move(accessToken)) {}

  std::string ExternalId;
  std::string AccessToken;
  std::string DisplayName = "Fern";
  // Friends' ids at the provider.
  std::vector<std::string> FriendIds;
  // Whether a successful Login also connects (a test may connect by hand instead).
  bool ConnectOnLogin = true;
  // Photo callbacks answered at once with these errors (none for success), in order.
  std::deque<std::optional<Base::Error>> PhotoResults;

  int LoginCalls = 0;
  int LogoutCalls = 0;
  std::vector<std::string> PhotoRequests;  // user ids (or temp ids) in the order asked

  // Each queued error is used by one Login, in order: after two calls here, two logins fail and
  // the third succeeds.
  void FailNext(Base::Error err) { _script.push_back(std::move(err)); }

  std::string Name() const override { return Provider; }
  LinkState State() const override { return _state; }
  void AddStateChangeDelegate(StateChangeDelegate cbk) override {
    if (cbk) _handlers.push_back(std::move(cbk));
  }
  void ClearStateChangeDelegate() override { _handlers.clear(); }
  size_t StateHandlers() const { return _handlers.size(); }

  void Login(Base::ErrorDelegate cbk) override {
    ++LoginCalls;
    std::optional<Base::Error> result;
    if (!_script.empty()) {
      result = std::move(_script.front());
      _script.pop_front();
    }
    // Called before Connect, so on a first sign-in the callback still sees the link disconnected,
    // and state handlers run after it.
    if (cbk) cbk(result);
    if (!result && ConnectOnLogin) Connect();
  }
  void Logout() override {
    ++LogoutCalls;
    // The call is counted even when already disconnected, but handlers then hear nothing.
    Disconnect();
  }
  void Connect() { SetState(LinkState::Connected); }
  void Disconnect() { SetState(LinkState::Disconnected); }

  // Names only users who have an id at this provider and no name there: id "100" gives "fb:100". A
  // name already set is kept.
  void UpdateUser(User& user) override {
    if (auto id = user.GetExternalId(Provider); id && user.GetName(Provider) == std::nullopt)
      user.AddName("fb:" + *id, Provider);
  }
  void UpdateLocalUser(LocalUser& user) override {
    if (_state != LinkState::Connected) return;
    user.AddLink(ExternalId, Provider);
    if (!user.GetName(Provider)) user.AddName(DisplayName, Provider);
  }
  Attributes::AttrPtr<Attributes::AttrDic> GetLinkData() override {
    auto data = Attributes::MakeAttr<Attributes::AttrDic>();
    // Without a connection or an external id the result is an empty dictionary, not null.
    if (_state != LinkState::Connected || ExternalId.empty()) return data;
    data->SetValue("external_id", ExternalId);
    data->SetValue("fb_access_token", AccessToken);
    return data;
  }
  // Appends to the caller's list and leaves what it already holds.
  void GetFriendsData(std::vector<UserMapping>& mappings) override {
    for (const auto& id : FriendIds) mappings.emplace_back(id, std::string(Provider));
  }
  void UpdateUserPhoto(const std::shared_ptr<User>& user, uint32_t, Base::ErrorDelegate cbk) override {
    // A user with Id 7 is logged as "7", one with Id 0 by its TempId, and a null user as an empty
    // text, so each request leaves one entry.
    PhotoRequests.push_back(user && user->Id != 0 ? std::to_string(user->Id) : (user ? user->TempId : ""));
    std::optional<Base::Error> result;
    // With no scripted result left, the photo request succeeds.
    if (!PhotoResults.empty()) {
      result = std::move(PhotoResults.front());
      PhotoResults.pop_front();
    }
    if (cbk) cbk(result);
  }
  bool IsFriend(const User& user) override {
    for (const auto& id : FriendIds)
      if (user.HasLink(Provider, id)) return true;
    return false;
  }

 private:
  void SetState(LinkState state) {
    // Setting the same state again is silent, so handlers hear only real changes.
    if (state == _state) return;
    _state = state;
    // Iterates over a copy, because a handler may add or clear handlers while it runs; such
    // changes count from the next state change.
    auto handlers = _handlers;
    for (auto& handler : handlers) handler(state);
  }

  LinkState _state = LinkState::Disconnected;
  std::vector<StateChangeDelegate> _handlers;
  std::deque<Base::Error> _script;
};

}  // namespace Lanternfold::Login
