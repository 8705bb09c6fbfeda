#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/notifications/INotificationProvider.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/ads-notifications/IGameNotificationDataProvider.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class PlayerModel;

// The game's local notifications, built anew each time the app leaves the foreground: for now the
// start of the next daily goal. Nothing is built before the title screen's Init.
class GameNotificationManager : public Engyn::Object,
                                public Lanternfold::Notifications::INotificationProvider {
 public:
  static constexpr const char* GenericChannel = "generic";
  static constexpr const char* ExtraDataKey = "Deeplink";
  static constexpr const char* NewDailyGoalDeepLink = "/newdailygoal";
  static constexpr int64_t MinimumDelaySeconds = 5;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameNotificationManager>& d) {
    d.Field(&GameNotificationManager::_dailyGoalManager, Lanternfold::Dependency::OptionalDependency());
    d.Field(&GameNotificationManager::_localizationManager, Lanternfold::Dependency::OptionalDependency());
  }

  void Init(std::shared_ptr<GameModel> game, std::shared_ptr<PlayerModel> player,
            std::shared_ptr<IGameNotificationDataProvider> dataProvider) {
    _game = std::move(game);
    _player = std::move(player);
    _dataProvider = std::move(dataProvider);
    _initialized = true;
  }
  bool Initialized() const { return _initialized; }
  void SetDailyGoalManager(std::shared_ptr<DailyGoalManager> manager) {
    _dailyGoalManager = std::move(manager);
  }

  std::vector<Lanternfold::Notifications::Notification> Notifications() override;
  // While the list is built: the next goal's start, when daily goals are on and unlocked.
  void AddNewDailyGoalNotification();
  // A moment strictly between the sending hours is kept; any other moves to the first sending hour
  // of today, or of tomorrow when its hour is not below it.
  Lanternfold::Utils::DateTime EnsureQuietHours(const Lanternfold::Utils::DateTime& moment) const;

 private:
  // A moment not in the future is dropped; a nearer one waits the minimum delay.
  void AddNotification(const Lanternfold::Utils::DateTime& moment, const std::string& text,
                       const char* channel, const char* deepLink);
  std::string Localized(const std::string& key) const;

  std::shared_ptr<GameModel> _game;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<IGameNotificationDataProvider> _dataProvider;
  std::shared_ptr<DailyGoalManager> _dailyGoalManager;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::vector<Lanternfold::Notifications::Notification> _notifications;
  bool _initialized = false;
};
