/*
 * Logs the player in and out through the Facebook service and runs the follow-up steps once the
 * service's connected state agrees with the result. Both directions take the same path: the
 * callback sorts the result, a failure is raised and tracked at once, and a success starts a
 * coroutine that waits for the expected state first. One coroutine handle serves both directions,
 * so a newer wait replaces the older. Results that come after this controller is gone are stopped
 * by the life guard.
 */
#include "game/social/SocialConnectionController.hpp"

#include <algorithm>
#include <utility>

#include "framework/login/LocalUser.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/social/UserNameUtils.hpp"

namespace {

bool Failed(const std::optional<Lanternfold::Base::Error>& error) {
  // An error object may be present and still mean success, so its presence alone does not count as
  // a failure.
  return error && error->HasError();
}

int32_t CodeOf(const std::optional<Lanternfold::Base::Error>& error) {
  return error ? error->Code : -1;
}

}  // namespace

SocialConnectionController::SocialConnectionController(Dependencies dependencies)
    : _in(std::move(dependencies)) {
  // The permissions are appended to the service's own list through the reference, so they are in
  // place before the first Login.
  if (_in.Facebook) {
    auto& permissions = _in.Facebook->LoginPermissions();
    permissions.insert(permissions.end(), _facebookLoginPermissions.begin(), _facebookLoginPermissions.end());
  }
}

// Looked up at each use and not kept: the achievements model holds this controller.
SocialConnectionController::Dependencies SocialConnectionController::In() const {
  // Works on a copy: members given at construction win, and the looked-up ones live only as long
  // as the caller's copy. A service registered later is therefore found at the next call.
  // Facebook, the runner and the offline check are not looked up.
  Dependencies in = _in;
  if (!in.PlayerLoginData) in.PlayerLoginData = RootServices::TryResolve<Lanternfold::Login::IUserService>();
  if (!in.PlayerLinksProvider) in.PlayerLinksProvider = RootServices::TryResolve<PlayerModel>();
  if (!in.EconomyManager) in.EconomyManager = RootServices::TryResolve<IEconomyManager>();
  if (!in.AchievementsModel) in.AchievementsModel = RootServices::TryResolve<IAchievementsModel>();
  if (!in.FacebookTrackingManager)
    in.FacebookTrackingManager = RootServices::TryResolve<IFacebookTrackingManager>();
  return in;
}

SocialConnectionController::~SocialConnectionController() {
  // A wait still pending would otherwise go on in the runner after its controller is gone.
  if (_coroutine && _in.CoroutineRunner) _in.CoroutineRunner->StopCoroutine(_coroutine);
}

bool SocialConnectionController::IsConnected() const {
  return _in.Facebook && _in.Facebook->IsConnected();
}

bool SocialConnectionController::AreFriendInitialized() const {
  return _in.Facebook && _in.Facebook->InitializedFriends();
}

bool SocialConnectionController::IsFirstTimeFacebookLink() const {
  const Dependencies in = In();
  const std::shared_ptr<Lanternfold::Login::LocalUser> user =
      in.PlayerLoginData ? in.PlayerLoginData->User() : nullptr;
  // Two records are asked, the login service's user and the player's save, and either one is
  // enough to rule out a first link. A user without a Facebook mapping whose save says linked is
  // not new; when neither source is available the answer is true.
  const bool previousSessionLink =
      user &&
      std::any_of(user->Links.begin(), user->Links.end(), [](const Lanternfold::Login::UserMapping& m) {
        return m.Provider == Lanternfold::Login::UserMapping::FacebookProvider;
      });
  const bool playerLink = in.PlayerLinksProvider && in.PlayerLinksProvider->Links() &&
                          in.PlayerLinksProvider->Links()->IsFacebookLinked();
  return !previousSessionLink && !playerLink;
}

void SocialConnectionController::Login(FacebookActionSource source) {
  // When the offline popup was shown the attempt ends here, and no login event is raised.
  if (_in.TryShowOfflineError && _in.TryShowOfflineError()) return;
  if (!_in.Facebook) return;
  // The callback captures a bare this and can come after the controller is destroyed; the guard is
  // tested before this is used.
  LifeGuard guard = _life.Guard();
  _in.Facebook->Login(
      [this, guard, source](const std::optional<Lanternfold::Base::Error>& error) {
        if (guard) OnLoginResult(source, error);
      },
      true);
}

void SocialConnectionController::OnLoginResult(FacebookActionSource source,
                                               const std::optional<Lanternfold::Base::Error>& error) {
  // The connected state outweighs the reported error: a failed result while the service is
  // connected still counts as a login. A result without a failure but not yet connected is a
  // success too, and waits for the state to follow.
  if (IsConnected() || !Failed(error)) {
    LaunchWaitConnectionStateCoroutine(true, [this, source] { LoginSucceeded(source); });
    return;
  }
  OnLoginError.Raise();
  if (const Dependencies in = In(); in.FacebookTrackingManager)
    in.FacebookTrackingManager->TrackFacebookLoginError(source, CodeOf(error));
}

void SocialConnectionController::LoginSucceeded(FacebookActionSource source) {
  const Dependencies in = In();
  OnLoginSuccess.Raise();
  // Has to run before AddFacebookLink below, which records the very link this test looks for; the
  // other way round the reward would never be given. OnFirstTimeLogin is raised only when the
  // reward was really applied.
  if (IsFirstTimeFacebookLink() && in.EconomyManager &&
      in.EconomyManager->ApplyReward(QPEconomy::RewardType::FacebookConnectReward))
    OnFirstTimeLogin.Raise();
  // Facebook needs no null check here: this runs only after IsConnected returned true, which
  // requires the service.
  const std::shared_ptr<Lanternfold::Facebook::FacebookUser> user = in.Facebook->User();
  // A link without a user id is not recorded.
  if (in.PlayerLinksProvider && in.PlayerLinksProvider->Links() && user && !user->UserId.empty())
    in.PlayerLinksProvider->Links()->AddFacebookLink(user->UserId);
  if (in.FacebookTrackingManager) in.FacebookTrackingManager->TrackFacebookLoginSuccess(source);
  if (in.AchievementsModel)
    in.AchievementsModel->IncreaseAchievementProgress(AchievementType::FACEBOOK_CONNECT, 1);
  // Only an empty name is filled, so a name the player already has is kept.
  if (in.PlayerLinksProvider && in.PlayerLinksProvider->Name().empty() && user)
    in.PlayerLinksProvider->SetName(UserNameUtils::GetShortDisplayName(user->Name));
}

void SocialConnectionController::Logout(FacebookActionSource source) {
  if (!_in.Facebook) return;
  LifeGuard guard = _life.Guard();
  _in.Facebook->Logout([this, guard, source](const std::optional<Lanternfold::Base::Error>& error) {
    if (guard) OnLogoutResult(source, error);
  });
}

void SocialConnectionController::OnLogoutResult(FacebookActionSource source,
                                                const std::optional<Lanternfold::Base::Error>& error) {
  // The mirror of the login test: not being connected counts as logged out even when an error was
  // reported.
  if (!IsConnected() || !Failed(error)) {
    LaunchWaitConnectionStateCoroutine(false, [this, source] {
      OnLogoutSuccess.Raise();
      if (const Dependencies in = In(); in.FacebookTrackingManager)
        in.FacebookTrackingManager->TrackFacebookLogoutSuccess(source);
    });
    return;
  }
  OnLogoutError.Raise();
  if (const Dependencies in = In(); in.FacebookTrackingManager)
    in.FacebookTrackingManager->TrackFacebookLogoutError(source, CodeOf(error));
}

// The steps in onFinish run only through the runner, and there is no time limit on the wait.
void SocialConnectionController::LaunchWaitConnectionStateCoroutine(bool expectedState,
                                                                    std::function<void()> onFinish) {
  if (!_in.CoroutineRunner) return;
  // The wait it replaces never runs its steps: a later result overtakes it.
  if (_coroutine) _in.CoroutineRunner->StopCoroutine(std::exchange(_coroutine, nullptr));
  _coroutine = _in.CoroutineRunner->StartCoroutine(
      WaitForConnectedState(_life.Guard(), expectedState, std::move(onFinish)));
}

Engyn::Routine SocialConnectionController::WaitForConnectedState(LifeGuard guard, bool expectedState,
                                                                 std::function<void()> onFinish) {
  // The guard is tested again on each resume, before any member is read, so the routine ends
  // quietly once the controller is gone. This also covers the bare this captured in onFinish.
  while (guard) {
    if (IsConnected() == expectedState) {
      // Cleared before onFinish, whose listeners may log in or out again: a new wait would
      // otherwise find this handle and stop the routine that is still running.
      _coroutine = nullptr;
      onFinish();
      co_return;
    }
    co_yield nullptr;
  }
}

void SocialConnectionController::RegisterOnLoginCallback(Callback callback, Callback errorCallback) {
  OnLoginSuccess.Add(callback);
  if (errorCallback) OnLoginError.Add(errorCallback);
  // A caller that registers after the login gets its callback at once instead of waiting for an
  // event that has passed. If the connection is up but the wait has not finished, OnLoginSuccess
  // calls it again, so the callback must bear being run more than once.
  if (IsConnected()) callback();
}

void SocialConnectionController::UnregisterOnLoginCallback(const Callback& callback,
                                                           const Callback& errorCallback) {
  OnLoginSuccess.Remove(callback);
  if (errorCallback) OnLoginError.Remove(errorCallback);
}

void SocialConnectionController::RegisterOnLogoutCallback(Callback callback, Callback errorCallback) {
  // Nothing is called at registration here, even when the player is already logged out.
  OnLogoutSuccess.Add(callback);
  if (errorCallback) OnLogoutError.Add(errorCallback);
}

void SocialConnectionController::UnregisterOnLogoutCallback(const Callback& callback,
                                                            const Callback& errorCallback) {
  OnLogoutSuccess.Remove(callback);
  if (errorCallback) OnLogoutError.Remove(errorCallback);
}
