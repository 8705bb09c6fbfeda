/*
 * Turns the achievements model's events into tracker events. Listening has two levels: the app
 * events are followed from OnDependencyReady until destruction, while the model is followed from a
 * finished load until the next restart. Each handler passes its event name to Track, which gathers
 * the fields and sends them. Without a tracker nothing is sent.
 */
#include "game/progression/AchievementsTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/progression/AchievementModel.hpp"

using namespace Lanternfold::Attributes;
using GoalHandler = Engyn::Action<const std::shared_ptr<AchievementModel>&, GoalModel&>;

AchievementsTrackingManager::AchievementsTrackingManager()
    : _loaded(Engyn::Action<>::Bind(this, &AchievementsTrackingManager::Initialize)),
      _restart(Engyn::Action<>::Bind(this, &AchievementsTrackingManager::OnGameWillRestart)) {}

AchievementsTrackingManager::AchievementsTrackingManager(
    std::shared_ptr<IAchievementsModel> achievementsModel,
    std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents, std::weak_ptr<PlayerModel> player,
    std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
    : AchievementsTrackingManager() {
  _achievementsModel = std::move(achievementsModel);
  _appEvents = std::move(appEvents);
  _player = std::move(player);
  _tracker = std::move(tracker);
  // Called by hand because the services come as arguments here; the members must be set first,
  // since it reads the app events.
  OnDependencyReady();
}

// The actions are bound to this object, so they are removed from the app events before it goes.
AchievementsTrackingManager::~AchievementsTrackingManager() {
  _subscriptions.clear();
  if (!_appEvents) return;
  _appEvents->GameWasLoaded().Remove(_loaded);
  _appEvents->GameWillRestart().Remove(_restart);
}

// Attaches to the app events only; the model's events are subscribed later, when the load is
// reported.
void AchievementsTrackingManager::OnDependencyReady() {
  if (!_appEvents) return;
  _appEvents->GameWasLoaded().Add(0, _loaded);
  _appEvents->GameWillRestart().Add(0, _restart);
}

void AchievementsTrackingManager::Initialize() {
  // A second load without a restart between does not listen twice.
  _subscriptions.clear();
  if (!_achievementsModel) return;
  // These are the model's own events, not those of single achievements, so the subscriptions
  // remain valid when the model rebuilds its list.
  _subscriptions.push_back(_achievementsModel->GoalClaimed().Subscribe(
      GoalHandler::Bind(this, &AchievementsTrackingManager::OnGoalClaimed)));
  _subscriptions.push_back(_achievementsModel->GoalCompleted().Subscribe(
      GoalHandler::Bind(this, &AchievementsTrackingManager::OnGoalCompleted)));
  _subscriptions.push_back(_achievementsModel->AchievementCompleted().Subscribe(
      Engyn::Action<const std::shared_ptr<AchievementModel>&>::Bind(
          this, &AchievementsTrackingManager::OnAchievementCompleted)));
}

// Ends only the model's subscriptions. The load action stays attached, so the next load subscribes
// again.
void AchievementsTrackingManager::OnGameWillRestart() {
  _subscriptions.clear();
}

void AchievementsTrackingManager::TrackOpenAchievementsScreen(const std::string& source) {
  if (!_tracker) return;
  auto fields = MakeAttr<AttrDic>();
  fields->SetValue(kOpenSource, source);
  auto data = MakeAttr<AttrDic>();
  // The fields travel one level down, under this key, in the same shape that Track uses.
  data->Set(kDictionaryId, fields);
  _tracker->TrackEvent(kEventAchievementsOpen, data, nullptr);
}

void AchievementsTrackingManager::OnGoalCompleted(const std::shared_ptr<AchievementModel>& achievement,
                                                  GoalModel& goal) {
  if (achievement) Track(kEventGoalCompleted, *achievement, &goal, -1);
}

void AchievementsTrackingManager::OnGoalClaimed(const std::shared_ptr<AchievementModel>& achievement,
                                                GoalModel& goal) {
  if (achievement) Track(kEventGoalRewardClaimed, *achievement, &goal, -1);
}

void AchievementsTrackingManager::OnAchievementCompleted(
    const std::shared_ptr<AchievementModel>& achievement) {
  // No single goal belongs to this event, so the goal is null and the achievement's number of
  // goals is sent instead.
  if (achievement) Track(kEventAchievementCompleted, *achievement, nullptr, achievement->GoalsTotal());
}

void AchievementsTrackingManager::Track(const char* eventType, const AchievementModel& achievement,
                                        const GoalModel* goal, int32_t goalsTotal) {
  if (!_tracker) return;
  auto fields = MakeAttr<AttrDic>();
  fields->SetValue(kAchievementId, achievement.Id());
  fields->SetValue(kAchievementType, achievement.AchievementTypeId());
  fields->SetValue(kLevelId, PlayerLevel());
  if (goal) fields->SetValue(kGoalId, goal->Id());
  // -1 marks a total that does not apply and leaves the field out; a real total of 0 would still
  // be sent.
  if (goalsTotal != -1) fields->SetValue(kTotalGoals, goalsTotal);
  auto data = MakeAttr<AttrDic>();
  data->Set(kDictionaryId, fields);
  _tracker->TrackEvent(eventType, data, nullptr);
}

int64_t AchievementsTrackingManager::PlayerLevel() const {
  // An injected game model takes precedence, and its current player is asked for at each call;
  // otherwise the weakly held player is used. With neither, or without statistics, the level is
  // sent as 0.
  std::shared_ptr<PlayerModel> player = _gameModel ? _gameModel->Player() : _player.lock();
  const std::shared_ptr<PlayerStatistics> statistics = player ? player->GetPlayerStatistics() : nullptr;
  return statistics ? statistics->MaxLevel() : 0;
}
