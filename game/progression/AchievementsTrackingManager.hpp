#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/model/GameModel.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/progression/IAchievementsTrackingManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class PlayerModel;

// The achievements' analytics: goal completed, goal reward claimed and achievement completed from
// the model's events, listened to from game-was-loaded to game-will-restart, and the opening of
// the screen. Each event's fields go under "achievements"; "level" is the player's highest level
// when it is sent. Without a tracker nothing is sent.
class AchievementsTrackingManager : public Engyn::Object, public IAchievementsTrackingManager {
 public:
  static constexpr const char* kEventAchievementCompleted = "achievement.completed";
  static constexpr const char* kEventGoalCompleted = "achievement.goal_completed";
  static constexpr const char* kEventGoalRewardClaimed = "achievement.goal_reward_claimed";
  static constexpr const char* kEventAchievementsOpen = "achievement.open";
  static constexpr const char* kAchievementId = "achievement_id";
  static constexpr const char* kAchievementType = "achievement_type";
  static constexpr const char* kGoalId = "goal_id";
  static constexpr const char* kLevelId = "level";
  static constexpr const char* kTotalGoals = "total_goals";
  static constexpr const char* kOpenSource = "source";
  static constexpr const char* kDictionaryId = "achievements";

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AchievementsTrackingManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&AchievementsTrackingManager::_achievementsModel, OptionalDependency());
    d.Field(&AchievementsTrackingManager::_appEvents, OptionalDependency());
    d.Field(&AchievementsTrackingManager::_gameModel, OptionalDependency());
    d.Field(&AchievementsTrackingManager::_tracker, OptionalDependency());
    d.Initializer(&AchievementsTrackingManager::OnDependencyReady);
  }

  AchievementsTrackingManager();
  // The test seam: the services and the player given; hooks the app events at once.
  AchievementsTrackingManager(std::shared_ptr<IAchievementsModel> achievementsModel,
                              std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents,
                              std::weak_ptr<PlayerModel> player,
                              std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker);
  ~AchievementsTrackingManager() override;
  AchievementsTrackingManager(const AchievementsTrackingManager&) = delete;
  AchievementsTrackingManager& operator=(const AchievementsTrackingManager&) = delete;

  void TrackOpenAchievementsScreen(const std::string& source) override;

 private:
  void OnDependencyReady();
  // Listens to the model (again after a restart).
  void Initialize();
  void OnGameWillRestart();
  void OnGoalCompleted(const std::shared_ptr<AchievementModel>& achievement, GoalModel& goal);
  void OnGoalClaimed(const std::shared_ptr<AchievementModel>& achievement, GoalModel& goal);
  void OnAchievementCompleted(const std::shared_ptr<AchievementModel>& achievement);
  // The common fields, "goal_id" when a goal is given, "total_goals" unless it is -1.
  void Track(const char* eventType, const AchievementModel& achievement, const GoalModel* goal,
             int32_t goalsTotal);
  int64_t PlayerLevel() const;

  std::shared_ptr<IAchievementsModel> _achievementsModel;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<GameModel> _gameModel;
  std::weak_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  Engyn::Action<> _loaded;
  Engyn::Action<> _restart;
  std::vector<Engyn::Subscription> _subscriptions;
};
