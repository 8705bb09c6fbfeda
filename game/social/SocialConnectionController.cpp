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
  return error && error->HasError();
}

int32_t CodeOf(const std::optional<Lanternfold::Base::Error>& error) {
  return error ? error->Code : -1;
}

}  // namespace

SocialConnectionController::SocialConnectionController(Dependencies dependencies)
    : _in(std::move(dependencies)) {
  if (_in.Facebook) {
    auto& permissions = _in.Facebook->LoginPermissions();
    permissions.insert(permissions.end(), _facebookLoginPermissions.begin(), _facebookLoginPermissions.end());
  }
}

SocialConnectionController::Dependencies& SocialConnectionController::In() {
  if (!_in.PlayerLoginData)
    _in.PlayerLoginData = RootServices::TryResolve<Lanternfold::Login::IUserService>();
  if (!_in.PlayerLinksProvider) _in.PlayerLinksProvider = RootServices::TryResolve<PlayerModel>();
  if (!_in.EconomyManager) _in.EconomyManager = RootServices::TryResolve<IEconomyManager>();
  if (!_in.AchievementsModel) _in.AchievementsModel = RootServices::TryResolve<IAchievementsModel>();
  if (!_in.FacebookTrackingManager)
    _in.FacebookTrackingManager = RootServices::TryResolve<IFacebookTrackingManager>();
  return _in;
}

SocialConnectionController::~SocialConnectionController() {
  if (_coroutine && _in.CoroutineRunner) _in.CoroutineRunner->StopCoroutine(_coroutine);
}

bool SocialConnectionController::IsConnected() const {
  return _in.Facebook && _in.Facebook->IsConnected();
}

bool SocialConnectionController::AreFriendInitialized() const {
  return _in.Facebook && _in.Facebook->InitializedFriends();
}

bool SocialConnectionController::IsFirstTimeFacebookLink() const {
  const_cast<SocialConnectionController*>(this)->In();
  const std::shared_ptr<Lanternfold::Login::LocalUser> user =
      _in.PlayerLoginData ? _in.PlayerLoginData->User() : nullptr;
  const bool previousSessionLink =
      user &&
      std::any_of(user->Links.begin(), user->Links.end(), [](const Lanternfold::Login::UserMapping& m) {
        return m.Provider == Lanternfold::Login::UserMapping::FacebookProvider;
      });
  const bool playerLink = _in.PlayerLinksProvider && _in.PlayerLinksProvider->Links() &&
                          _in.PlayerLinksProvider->Links()->IsFacebookLinked();
  return !previousSessionLink && !playerLink;
}

void SocialConnectionController::Login(FacebookActionSource source) {
  In();
  if (_in.TryShowOfflineError && _in.TryShowOfflineError()) return;
  if (!_in.Facebook) return;
  LifeGuard guard = _life.Guard();
  _in.Facebook->Login(
      [this, guard, source](const std::optional<Lanternfold::Base::Error>& error) {
        if (guard) OnLoginResult(source, error);
      },
      true);
}

void SocialConnectionController::OnLoginResult(FacebookActionSource source,
                                               const std::optional<Lanternfold::Base::Error>& error) {
  if (IsConnected() || !Failed(error)) {
    LaunchWaitConnectionStateCoroutine(true, [this, source] { LoginSucceeded(source); });
    return;
  }
  OnLoginError.Raise();
  if (_in.FacebookTrackingManager)
    _in.FacebookTrackingManager->TrackFacebookLoginError(source, CodeOf(error));
}

void SocialConnectionController::LoginSucceeded(FacebookActionSource source) {
  In();
  OnLoginSuccess.Raise();
  if (IsFirstTimeFacebookLink() && _in.EconomyManager &&
      _in.EconomyManager->ApplyReward(QPEconomy::RewardType::FacebookConnectReward))
    OnFirstTimeLogin.Raise();
  const std::shared_ptr<Lanternfold::Facebook::FacebookUser> user = _in.Facebook->User();
  if (_in.PlayerLinksProvider && _in.PlayerLinksProvider->Links() && user && !user->UserId.empty())
    _in.PlayerLinksProvider->Links()->AddFacebookLink(user->UserId);
  if (_in.FacebookTrackingManager) _in.FacebookTrackingManager->TrackFacebookLoginSuccess(source);
  if (_in.AchievementsModel)
    _in.AchievementsModel->IncreaseAchievementProgress(AchievementType::FACEBOOK_CONNECT, 1);
  if (_in.PlayerLinksProvider && _in.PlayerLinksProvider->Name().empty() && user)
    _in.PlayerLinksProvider->SetName(UserNameUtils::GetShortDisplayName(user->Name));
}

void SocialConnectionController::Logout(FacebookActionSource source) {
  In();
  if (!_in.Facebook) return;
  LifeGuard guard = _life.Guard();
  _in.Facebook->Logout([this, guard, source](const std::optional<Lanternfold::Base::Error>& error) {
    if (guard) OnLogoutResult(source, error);
  });
}

void SocialConnectionController::OnLogoutResult(FacebookActionSource source,
                                                const std::optional<Lanternfold::Base::Error>& error) {
  if (!IsConnected() || !Failed(error)) {
    LaunchWaitConnectionStateCoroutine(false, [this, source] {
      OnLogoutSuccess.Raise();
      if (_in.FacebookTrackingManager) _in.FacebookTrackingManager->TrackFacebookLogoutSuccess(source);
    });
    return;
  }
  OnLogoutError.Raise();
  if (_in.FacebookTrackingManager)
    _in.FacebookTrackingManager->TrackFacebookLogoutError(source, CodeOf(error));
}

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
  while (guard) {
    if (IsConnected() == expectedState) {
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
  if (IsConnected()) callback();
}

void SocialConnectionController::UnregisterOnLoginCallback(const Callback& callback,
                                                           const Callback& errorCallback) {
  OnLoginSuccess.Remove(callback);
  if (errorCallback) OnLoginError.Remove(errorCallback);
}

void SocialConnectionController::RegisterOnLogoutCallback(Callback callback, Callback errorCallback) {
  OnLogoutSuccess.Add(callback);
  if (errorCallback) OnLogoutError.Add(errorCallback);
}

void SocialConnectionController::UnregisterOnLogoutCallback(const Callback& callback,
                                                            const Callback& errorCallback) {
  OnLogoutSuccess.Remove(callback);
  if (errorCallback) OnLogoutError.Remove(errorCallback);
}
