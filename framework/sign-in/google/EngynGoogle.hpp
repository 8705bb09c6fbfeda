#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/sign-in/google/IGoogle.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/sign-in/PlayGamesPlatform.hpp"

namespace Lanternfold::Google {

// The service's fixed texts: its errors, the statistics event and the reset request.
struct GoogleTexts {
  static constexpr const char* StatsEventName = "user.google_player_stats";
  static constexpr const char* CannotConnectText = "Cannot connect to Google Play Games: ";
  static constexpr const char* CouldNotLoginText = "Could not login.";
  static constexpr const char* NoAccessTokenText = "Error when requesting access token.";
  static constexpr const char* NotLoggedInText = "Google is not logged in";
  static constexpr const char* InvalidAccessTokenText = "Invalid access token. ";
  static constexpr const char* IncrementFailedText = "Error incrementing achievement steps";
  static constexpr const char* UnlockFailedText = "Error unlocking achievement";
  static constexpr const char* ScoresNotValidText = "Couldn't load leaderboad scores";
  static constexpr const char* ReportFailedText = "Couldn't update leaderboard";
  static constexpr const char* NoHttpClientText = "No HTTP client for the reset";
  static constexpr const char* ResetPathPrefix = "/games/v1management/achievements/";
  static constexpr const char* ResetPathSuffix = "/reset";
  static constexpr const char* AccessTokenField = "access_token";
  static constexpr double UnlockedProgress = 100.0;
};

// Play Games over the platform's client. The sign-in answer may come on another thread: it is
// only stored, under a lock, and the rest of the sign-in runs in the next frame's Update. Every
// caller of a sign-in under way is answered once, in order, when it ends.
class EngynGoogle : public Engyn::Object,
                    public IGoogle,
                    public Utils::IUpdateable,
                    public virtual Engyn::IDisposable {
 public:
  static constexpr const char* GooglePlayLoginCancelledKey = "google_play_login_cancelled";

  explicit EngynGoogle(std::shared_ptr<Engyn::SignIn::IPlayGamesPlatform> platform);
  ~EngynGoogle() override;
  EngynGoogle(const EngynGoogle&) = delete;
  EngynGoogle& operator=(const EngynGoogle&) = delete;

  static void DescribeDependencies(Dependency::InjectionDescriptor<EngynGoogle>& d) {
    d.Property(&EngynGoogle::Scheduler, &EngynGoogle::SetScheduler, Dependency::RequiredDependency());
    d.Field(&EngynGoogle::_eventTracker, Dependency::OptionalDependency());
    d.Field(&EngynGoogle::_httpClient, Dependency::OptionalDependency());
    d.Initializer(&EngynGoogle::Init);
  }

  // Download the achievements before a sign-in ends (the installer's setting).
  bool DownloadAchievementsOnLogin = false;
  // Where the achievement reset is sent; only an https address is used.
  std::string ApisHost = "https://www.googleapis.com";

  const std::shared_ptr<Utils::IUpdateScheduler>& Scheduler() const { return _scheduler; }
  // Moves the per-frame update to the new scheduler.
  void SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  // For a service made by hand rather than by the container.
  void SetEventTracker(std::shared_ptr<ServerSync::IEventTracker> tracker) {
    _eventTracker = std::move(tracker);
  }
  void SetHttpClient(std::shared_ptr<Network::IHttpClient> client) { _httpClient = std::move(client); }
  // Sets the platform up to ask for a server authorisation code; the container runs it once.
  void Init();

  bool IsAvailable() override { return true; }
  bool IsConnected() override;
  bool IsConnecting() override { return _connecting; }
  Engyn::Event<>& StateChangeEvent() override { return _stateChange; }

  std::shared_ptr<GoogleUser> User() override { return _user; }
  bool HasCancelledLogin() override;
  std::string AccessToken() override { return _accessToken; }
  const std::optional<std::vector<GoogleUser>>& Friends() override { return _friends; }
  void Login(Base::ErrorDelegate cbk, bool silent) override;
  void Logout(Base::ErrorDelegate cbk) override;
  void UpdateAchievement(const GoogleAchievement& achievement, GoogleAchievementDelegate cbk) override;
  void ResetAchievement(const GoogleAchievement& achi, GoogleAchievementDelegate cbk) override;
  std::vector<GoogleAchievement> Achievements() override;
  void ShowAchievementsUI() override;
  void DownloadAchievements(Base::ErrorDelegate cbk) override;
  void LoadLeaderboard(const GoogleLeaderboard& ldb, uint32_t rowCount,
                       GoogleLeaderboardDelegate cbk) override;
  void UpdateLeaderboard(const GoogleLeaderboard& ldb, GoogleLeaderboardDelegate cbk) override;
  void ShowLeaderboardsUI(const std::string& id) override;
  void IncrementEvent(const std::string& id, uint32_t quantity) override;
  Engyn::Ref<Engyn::Texture2D> GetUserPhoto(const std::string& userId) override;

  // Runs the work waiting for the main thread.
  void Update() override;
  // Leaves the scheduler; the service answers nothing more.
  void Dispose() override;
  // Any thread: `action` runs in the next Update.
  void DispatchMainThread(std::function<void()> action);

 private:
  // What the platform's thread and the main thread share; the platform's answer holds it, so it
  // may outlive the service.
  struct Slot {
    std::mutex Mutex;
    bool LoginSuccess = false;
    std::string LoginErrorMsg;
    std::vector<std::function<void()>> Dispatched;
  };

  void SetHasCancelledLogin(bool value);
  void OnLoginAnswer();
  void ReadPlayer();
  void AfterPlayer();
  void EndLogin(const OptionalError& err);
  void OnStats(const Engyn::SignIn::PlayGamesStats& stats);
  void LoadAchievements(Base::ErrorDelegate cbk);
  void StepAchievement(const GoogleAchievement& achi, GoogleAchievementDelegate cbk);
  // An error for the log: redacted, the code masked.
  std::string ForLog(const OptionalError& err) const;

  std::shared_ptr<Engyn::SignIn::IPlayGamesPlatform> _platform;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _forwarder;
  std::shared_ptr<ServerSync::IEventTracker> _eventTracker;
  std::shared_ptr<Network::IHttpClient> _httpClient;
  std::shared_ptr<Slot> _slot = std::make_shared<Slot>();
  Engyn::Event<> _stateChange;
  std::shared_ptr<GoogleUser> _user;
  std::map<std::string, GoogleAchievement> _achievements;
  std::vector<Base::ErrorDelegate> _loginCallbacks;
  std::optional<std::vector<GoogleUser>> _friends;
  bool _connecting = false;
  std::string _accessToken;
  Liveness _life;
};

}  // namespace Lanternfold::Google
