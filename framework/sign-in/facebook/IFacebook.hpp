/*
 * Defines the contract between the Facebook service and the code that uses it, along with the part
 * its implementations have in common. Requests are asynchronous in form: a caller passes a request
 * object or plain arguments, and the outcome comes through a delegate whose last argument is an
 * optional error. BaseFacebook keeps the friends flag and the state event, and leaves login,
 * dialogs, queries and photos to the derived class, which announces state changes through
 * NotifyStateChanged.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/login/ILoginStatus.hpp"
#include "framework/sign-in/facebook/FacebookRequests.hpp"
#include "framework/sign-in/facebook/FacebookUser.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Facebook {

using OptionalError = std::optional<Base::Error>;
using FacebookAppRequestDelegate = std::function<void(FacebookAppRequest& appReq, const OptionalError& err)>;
using FacebookWallPostDelegate = std::function<void(FacebookWallPost& post, const OptionalError& err)>;
using FacebookGraphQueryDelegate = std::function<void(FacebookGraphQuery& graph, const OptionalError& err)>;
using FacebookPhotoDelegate =
    std::function<void(const Engyn::Ref<Engyn::Texture2D>& photo, const OptionalError& err)>;
using FacebookPermissionsDelegate =
    std::function<void(const std::vector<std::string>& permissions, const OptionalError& err)>;
using FacebookFriendFilterDelegate = std::function<bool(const FacebookUser& fbUser)>;

// The Facebook sign-in: login and logout with read permissions, the signed-in user and friends,
// photos, and the dialogs and queries a game may use. Every callback is optional.
class IFacebook : public Login::ILoginStatus {
 public:
  virtual bool InitializedFriends() const = 0;
  virtual void SetInitializedFriends(bool value) = 0;
  // The ids of the friends the filter keeps (all without one), joined with ",".
  virtual std::string GetFriendsIds(const FacebookFriendFilterDelegate& includeFriend) = 0;
  // The delegate gets the request by plain reference, so an implementation has to keep the shared
  // pointer until it has made the call.
  virtual void SendAppRequest(std::shared_ptr<FacebookAppRequest> req, FacebookAppRequestDelegate cbk) = 0;
  virtual void PostOnWallWithDialog(std::shared_ptr<FacebookWallPost> pub, FacebookWallPostDelegate cbk) = 0;
  virtual void QueryGraph(std::shared_ptr<FacebookGraphQuery> req, FacebookGraphQueryDelegate cbk) = 0;
  // With `withUi` false, a login that can't go on without the dialog is expected to end in
  // FacebookErrors::LoginNeedsUI; FacebookLink relies on that code to report it as no failure.
  virtual void Login(Base::ErrorDelegate cbk, bool withUi) = 0;
  virtual void Logout(Base::ErrorDelegate cbk) = 0;
  // Receivers should test the error before using the photo, as FacebookLink does.
  virtual void LoadPhoto(const std::string& userId, FacebookPhotoDelegate cbk) = 0;
  virtual bool HasPermissions(const std::vector<std::string>& permissions) = 0;
  virtual void AskForPermission(const std::string& permission, FacebookPermissionsDelegate cbk) = 0;
  virtual void AskForPermissions(const std::vector<std::string>& permissions,
                                 FacebookPermissionsDelegate cbk) = 0;
  virtual void RefreshFriends(Base::ErrorDelegate cbk) = 0;
  virtual std::string AppId() = 0;
  virtual void SetAppId(const std::string& appId) = 0;
  virtual std::string ApiVersion() = 0;
  virtual void SetApiVersion(const std::string& version) = 0;
  // None before the first login; an empty user after a logout.
  virtual std::shared_ptr<FacebookUser> User() = 0;
  // Returned by reference, and FacebookLink hands out pointers into it, so changing the list
  // invalidates what callers still hold.
  virtual const std::vector<FacebookUser>& Friends() = 0;
  // A mutable reference: callers edit the permissions in place, and there is no setter to notice
  // the change.
  virtual std::vector<std::string>& LoginPermissions() = 0;
};

// What both services share: the friends flag, the state event and the friend-id list.
class BaseFacebook : public IFacebook {
 public:
  static constexpr const char* NotLoggedInText = "Facebook is not logged in";

  bool InitializedFriends() const override { return _initializedFriends; }
  void SetInitializedFriends(bool value) override { _initializedFriends = value; }
  Engyn::Event<>& StateChangeEvent() override { return _stateChange; }
  std::string GetFriendsIds(const FacebookFriendFilterDelegate& includeFriend) override;
  // Forwards a one-element list, so a derived class has only the list form to implement.
  void AskForPermission(const std::string& permission, FacebookPermissionsDelegate cbk) override {
    AskForPermissions({permission}, std::move(cbk));
  }

 protected:
  // Call it after the connection state has been updated: listeners query the service from inside
  // the event, and FacebookLink ignores an event raised while IsConnecting is still true.
  void NotifyStateChanged() { _stateChange.Raise(); }

 private:
  bool _initializedFriends = false;
  Engyn::Event<> _stateChange;
  // Borrowed pointers, valid only while the users they point to stay in place.
  std::vector<const FacebookUser*> _scratch;
};

}  // namespace Lanternfold::Facebook
