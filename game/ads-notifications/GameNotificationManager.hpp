#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/notifications/INotificationProvider.hpp"
#include "framework/notifications/INotificationServices.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/ads-notifications/GameNotificationDeepLinks.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/IGameNotificationAdmin.hpp"
#include "game/ads-notifications/IGameNotificationDataProvider.hpp"
#include "game/ads-notifications/IGameNotificationPopupManager.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class LevelManager;
class PlayerModel;

// The game's local notifications, built anew from the game's state each time the app leaves the
// foreground: the hint of the level in progress, the daily rewards, the daily puzzle, the end of
// timed ad removal, the rescue's progress and the next daily goal. Each list is also left in the
// preference "nextNotif" for the title to read back. Nothing is built before the title's Init,
// while the player has notifications off, or between a restart request and the next game load.
class GameNotificationManager : public Engyn::Object,
                                public IGameNotificationAdmin,
                                public Engyn::IDisposable,
                                public Lanternfold::Notifications::INotificationProvider {
 public:
  static constexpr const char* GenericChannel = "generic";
  static constexpr const char* HintChannel = "hint";
  static constexpr const char* ExtraDataKey = "Deeplink";
  static constexpr const char* RepeatDaysKey = "repeat_days";
  static constexpr const char* RepeatTimeKey = "repeat_time";
  static constexpr const char* CachePrefsKey = "nextNotif";
  static constexpr const char* StatusEvent = "notification.status";
  static constexpr int64_t MinimumDelaySeconds = 5;
  // The platforms keep a few dozen pending notifications; the back end's day counts are unbounded.
  static constexpr size_t MaxNotifications = 64;
  static constexpr int32_t kGameLoadedPriority = 0;
  static constexpr int32_t kGameWillRestartPriority = 0;

  using PopupManagerFactory = std::function<std::shared_ptr<IGameNotificationPopupManager>(
      std::shared_ptr<GameModel>, std::shared_ptr<PlayerModel>)>;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameNotificationManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&GameNotificationManager::_appEvents, OptionalDependency());
    d.Field(&GameNotificationManager::_dailyGoalManager, OptionalDependency());
    d.Field(&GameNotificationManager::_localizationManager, OptionalDependency());
    d.Field(&GameNotificationManager::_notificationServices, OptionalDependency());
    d.Field(&GameNotificationManager::_popupPlayerModel, OptionalDependency());
    d.Initializer(&GameNotificationManager::Start);
  }

  GameNotificationManager();
  ~GameNotificationManager() override;

  // The title's: keeps the models and the settings, makes a new permission-popup manager and sets
  // every later notification's random offset range.
  void Init(std::shared_ptr<GameModel> game, std::shared_ptr<PlayerModel> player,
            std::shared_ptr<IGameNotificationDataProvider> dataProvider);
  bool Initialized() const { return _initialized; }

  // For a container-free use (tests) and the installer.
  void SetDailyGoalManager(std::shared_ptr<DailyGoalManager> manager) {
    _dailyGoalManager = std::move(manager);
  }
  void SetNotificationServices(std::shared_ptr<Lanternfold::Notifications::INotificationServices> services) {
    _notificationServices = std::move(services);
  }
  void SetLocalizationManager(std::shared_ptr<Lanternfold::Locale::ILocalizationManager> manager) {
    _localizationManager = std::move(manager);
  }
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  void SetPopupPlayerModel(std::shared_ptr<GameNotificationPlayerModel> model) {
    _popupPlayerModel = std::move(model);
  }
  void SetLevelManager(std::shared_ptr<LevelManager> manager) { _levelManager = std::move(manager); }
  void SetPopupManagerFactory(PopupManagerFactory factory) { _popupManagerFactory = std::move(factory); }

  const std::shared_ptr<IGameNotificationPopupManager>& GameNotificationPopupManager() const {
    return _popupManager;
  }
  const std::shared_ptr<GameNotificationPlayerModel>& PopupPlayerModel() const { return _popupPlayerModel; }
  const std::shared_ptr<Lanternfold::Notifications::INotificationServices>& NotificationServices() const {
    return _notificationServices;
  }

  std::vector<Lanternfold::Notifications::Notification> Notifications() override;
  // The player's settings switch and the platform's permission.
  bool AreNotificationsEnabled() const;
  void Dispose() override;

  // While the list is built: the next goal's start, when daily goals are on and unlocked.
  void AddNewDailyGoalNotification();
  // A moment strictly between the sending hours is kept; any other moves to the first sending hour
  // of today, or of tomorrow when its hour is not below it.
  Lanternfold::Utils::DateTime EnsureQuietHours(const Lanternfold::Utils::DateTime& moment) const;

  void OnGameWasLoaded();
  void OnGameWillRestart();

 private:
  void Start();
  void AddAllGameNotifications();
  void AddWordHintNotification();
  void AddDailyRewardNotifications();
  void AddDailyPuzzleNotifications();
  void AddLastReminderNotification();
  void AddNoAdsExpireNotification();
  void AddRescueNotifications();
  // The first one `Time` seconds from now, then "repeat_days" at "repeat_time" from the next such
  // moment on, one a day; a "repeat_time" that does not read drops the whole series.
  void AddRepeatSeries(GameNotificationType type, const char* deepLink);
  // A moment not in the future is dropped; a nearer one waits the minimum delay.
  void AddNotification(const Lanternfold::Utils::DateTime& moment, const std::string& text,
                       const char* channel, const char* deepLink);
  void CapList();
  void WriteCache() const;
  std::string Localized(const std::string& key) const;
  std::string WordForHint() const;
  GameNotificationData Data(GameNotificationType type) const;
  // The build's moment while a list is built, else the clock's.
  Lanternfold::Utils::DateTime Now() const;

  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<IGameNotificationDataProvider> _notificationDataProvider;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<DailyGoalManager> _dailyGoalManager;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<Lanternfold::Notifications::INotificationServices> _notificationServices;
  std::shared_ptr<GameNotificationPlayerModel> _popupPlayerModel;
  std::shared_ptr<IGameNotificationPopupManager> _popupManager;
  PopupManagerFactory _popupManagerFactory;
  std::vector<Lanternfold::Notifications::Notification> _notifications;
  // The moment of the list being built, read once.
  Lanternfold::Utils::DateTime _now;
  Engyn::Action<> _loaded;
  Engyn::Action<> _restart;
  bool _building = false;
  bool _subscribed = false;
  bool _gameWillRestart = false;
  bool _initialized = false;
};
