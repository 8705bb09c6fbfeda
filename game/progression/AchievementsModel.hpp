#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/Attr.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "game/model/GameModel.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/progression/AchievementsGlobalsParser.hpp"
#include "game/progression/AchievementsGroupType.hpp"
#include "game/progression/IAchievementsFeatureStatus.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;
class GameNotificationMessage;
class PlayerAchievementModel;
class PlayerModel;

// The player's achievements. Init (at each title load) builds them from the configuration's
// "achievements" table and the player's records, restores the saved amounts, runs the retroactive
// pass (invited players, an earlier social connection) and sorts them; goals completed meanwhile
// are not announced. Then it listens: the wallet and the statistics re-check their groups, the
// wallet's gains and spendings feed the resource goals, and each goal's completion and claim is
// recorded, sorted and raised; a completion also queues a toast through the sink unless the
// achievements' intro tutorial is unfinished. Every listening ends in Cleanup (a restart, the next
// Init, Dispose). The player is held weakly.
class AchievementsModel : public Engyn::Object,
                          public Engyn::IDisposable,
                          public IAchievementsModel,
                          public IAchievementsFeatureStatus {
 public:
  static constexpr const char* kIntroTutorial = "achievements_intro_tutorial";
  using Processor = Lanternfold::ScriptEvents::IScriptEventProcessor;
  using ToastSink = std::function<void(std::shared_ptr<GameNotificationMessage>)>;
  using AttrNode = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<AchievementsModel>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Property(&AchievementsModel::AppEvents, &AchievementsModel::SetAppEvents, OptionalDependency());
    d.Field(&AchievementsModel::_gameModel, OptionalDependency());
    d.Field(&AchievementsModel::_processor, OptionalDependency());
    d.Field(&AchievementsModel::_socialConnectionController, OptionalDependency());
    d.Field(&AchievementsModel::_appInfo, OptionalDependency());
    d.Field(&AchievementsModel::_tutorials, OptionalDependency());
  }

  AchievementsModel();
  // The test seam: the services given.
  AchievementsModel(std::shared_ptr<Processor> processor,
                    std::shared_ptr<IGameSocialConnectionController> socialConnectionController,
                    std::shared_ptr<Lanternfold::Hardware::IAppInfo> appInfo,
                    std::shared_ptr<ITutorialManager> tutorials);
  ~AchievementsModel() override;
  AchievementsModel(const AchievementsModel&) = delete;
  AchievementsModel& operator=(const AchievementsModel&) = delete;

  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the restart cleanup from the previous lists to these.
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  // Where completed goals' toasts go; none shows none.
  void SetToastSink(ToastSink sink) { _toastSink = std::move(sink); }

  // IAchievementsModel.
  const AchievementList& Achievements() const override { return _achievements; }
  int32_t AchievementsToClaim() const override;
  std::shared_ptr<AchievementModel> GetAchievementById(std::string_view id) const override;
  void IncreaseAchievementProgress(AchievementType achievementType, int32_t value) override;
  // With the game model's player and configuration.
  void Init() override;
  GoalEvent& GoalCompleted() override { return _goalCompleted; }
  GoalEvent& GoalClaimed() override { return _goalClaimed; }
  AchievementEvent& AchievementCompleted() override { return _achievementCompleted; }
  // Cleans up, then builds and listens with this player and configuration.
  void Init(std::weak_ptr<PlayerModel> playerModel, std::shared_ptr<ConfigModel> config);

  // IAchievementsFeatureStatus.
  bool Active() const override { return IsEnabled() && IsCorrectVersion(); }
  bool IsCorrectVersion() const override;
  bool IsEnabled() const override;
  bool PlayerIsEnoughLevel() const override;
  int32_t UnlockLevel() const override;
  // The stored global; an empty value when it or the table is missing.
  AttrNode GetGlobal(std::string_view name) const;

  void Cleanup();
  void Dispose() override;
  std::string ToString() const override { return "[AchievementsModel]"; }

 private:
  void ParseAchievements(const AttrNode& data);
  void UpdateWithSavedData();
  void UpdateAchievementsWithPlayerData();
  void InitRetroActiveAchievements();
  void UpdateAllGoalsWithValue(PlayerAchievementModel& saved, const AchievementModel& achievement,
                               int32_t value);
  void Initialize();
  void ProcessAchievementsGroupType(AchievementsGroupType group);
  void OnResourceChange(std::string_view name, int64_t amount, bool gain);
  void OnGoalProgressUpdate(GoalModel& goal, const std::string& achievementId,
                            IAchievementGoalProgress& progress);
  void OnGoalCompleted(GoalModel& goal, const std::string& achievementId);
  void OnGoalClaimed(GoalModel& goal, const std::string& achievementId);
  void OnAchievementCompleted(const std::string& achievementId);
  bool IntroTutorialFinished() const;
  PlayerAchievementModel* SavedRecord(const std::string& achievementId) const;
  void Sort();
  std::string AppVersion() const;

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  AchievementsGlobalsParser::Globals _globals;
  AchievementList _achievements;
  GoalEvent _goalCompleted;
  GoalEvent _goalClaimed;
  AchievementEvent _achievementCompleted;
  std::weak_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<Processor> _processor;
  std::shared_ptr<IGameSocialConnectionController> _socialConnectionController;
  std::shared_ptr<Lanternfold::Hardware::IAppInfo> _appInfo;
  std::shared_ptr<ITutorialManager> _tutorials;
  ToastSink _toastSink;
  Engyn::Action<> _restart;
  // The achievements', the wallet's and the statistics' listening, ended by Cleanup.
  std::vector<Engyn::Subscription> _subscriptions;
};
