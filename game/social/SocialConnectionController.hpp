#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "game/social/FacebookTrackingManager.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

class PlayerModel;
class IEconomyManager;
class IAchievementsModel;
namespace Lanternfold::Login {
class IUserService;
}
namespace Lanternfold::Facebook {
class IFacebook;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// The game's gate to the social login: logs in and out through the Facebook service, gives the
// first connection's reward once, records the link in the save, feeds the achievement, names a
// nameless player, and tracks every result.
class SocialConnectionController : public Engyn::Object, public IGameSocialConnectionController {
 public:
  // Members left empty (but the Facebook service and the runner) are taken from the services root at
  // first use: the achievements model itself depends on this controller.
  struct Dependencies {
    std::shared_ptr<Lanternfold::Login::IUserService> PlayerLoginData;
    std::shared_ptr<PlayerModel> PlayerLinksProvider;
    std::shared_ptr<Lanternfold::Facebook::IFacebook> Facebook;
    std::shared_ptr<IFacebookTrackingManager> FacebookTrackingManager;
    std::shared_ptr<IEconomyManager> EconomyManager;
    std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> CoroutineRunner;
    std::shared_ptr<IAchievementsModel> AchievementsModel;
    // Shows the offline popup when the session is offline; whether it did. None: always online.
    std::function<bool()> TryShowOfflineError;
  };

  explicit SocialConnectionController(Dependencies dependencies);
  ~SocialConnectionController() override;

  bool IsConnected() const override;
  bool AreFriendInitialized() const override;
  bool HasConnectedBefore() const override { return !IsFirstTimeFacebookLink(); }
  void AddOnFirstTimeLogin(const Callback& callback) override { OnFirstTimeLogin.Add(callback); }
  void RemoveOnFirstTimeLogin(const Callback& callback) override { OnFirstTimeLogin.Remove(callback); }
  void Login(FacebookActionSource source) override;
  void Logout(FacebookActionSource source) override;
  void RegisterOnLoginCallback(Callback callback, Callback errorCallback) override;
  void UnregisterOnLoginCallback(const Callback& callback, const Callback& errorCallback) override;
  void RegisterOnLogoutCallback(Callback callback, Callback errorCallback) override;
  void UnregisterOnLogoutCallback(const Callback& callback, const Callback& errorCallback) override;

  Engyn::Event<> OnFirstTimeLogin;
  Engyn::Event<> OnLoginSuccess;
  Engyn::Event<> OnLoginError;
  Engyn::Event<> OnLogoutSuccess;
  Engyn::Event<> OnLogoutError;

 private:
  Dependencies In() const;
  bool IsFirstTimeFacebookLink() const;
  void OnLoginResult(FacebookActionSource source, const std::optional<Lanternfold::Base::Error>& error);
  void OnLogoutResult(FacebookActionSource source, const std::optional<Lanternfold::Base::Error>& error);
  void LoginSucceeded(FacebookActionSource source);
  void LaunchWaitConnectionStateCoroutine(bool expectedState, std::function<void()> onFinish);
  Engyn::Routine WaitForConnectedState(LifeGuard guard, bool expectedState, std::function<void()> onFinish);

  Dependencies _in;
  const std::vector<std::string> _facebookLoginPermissions{"public_profile", "user_friends"};
  Engyn::Routine _coroutine;
  Liveness _life;
};
