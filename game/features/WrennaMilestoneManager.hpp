#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/WrennaFeatureModel.hpp"
#include "game/features/WrennaFeatureStorageManager.hpp"
#include "game/features/WrennaMilestone.hpp"
#include "game/model/IPlayerResources.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class WrennaFeature;

// What a food item feeds, without knowing the manager's class.
class IWrennaMilestonePointRewarder {
 public:
  virtual ~IWrennaMilestonePointRewarder() = default;
  virtual void RewardPoint() = 0;
};

// The cat's progress: the food points, the last claimed goal and the chain's restarts, taken from
// the save at each game load and zeroed when a new occurrence starts. Milestones are claimed in
// goal order, so the last claimed goal alone tells which are claimed. Main thread only.
class WrennaMilestoneManager : public Engyn::Object, public IWrennaMilestonePointRewarder {
 public:
  using SchedulePtr = FeatureScheduleTracker::SchedulePtr;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<WrennaMilestoneManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&WrennaMilestoneManager::_featureModel, OptionalDependency());
    d.Field(&WrennaMilestoneManager::_storage, OptionalDependency());
    d.Field(&WrennaMilestoneManager::_scheduleManager, OptionalDependency());
    d.Field(&WrennaMilestoneManager::_appEvents, OptionalDependency());
    d.Field(&WrennaMilestoneManager::_player, OptionalDependency());
    d.Initializer(&WrennaMilestoneManager::OnDependencyReady);
  }

  Engyn::Event<const WrennaMilestone&> MilestoneClaimed;
  Engyn::Event<int32_t> MilestonesReset;
  Engyn::Event<> MilestonesPointsUpdate;

  int32_t MilestonePoints = 0;
  int32_t LastClaimedMilestoneGoal = 0;
  int32_t CurrentAmountOfResetsDone = 0;

  int32_t CurrentScheduleHashId() const { return _currentScheduleHashId; }
  void SetCurrentScheduleHashId(int32_t id) { _currentScheduleHashId = id; }

  // One point; also after the occurrence ended.
  void RewardPoint() override;
  void InitWithStoredData();
  void OnNewScheduleStarted(const SchedulePtr& schedule);
  void StartNewProgress();
  void StartNewMilestoneProgress();

  // The first milestone in goal order that the condition takes.
  bool TryGetMilestone(const WrennaMilestone*& milestoneToClaim,
                       const std::function<bool(const WrennaMilestone&)>& condition) const;
  bool TryGetNextMilestoneToClaim(const WrennaMilestone*& milestoneToClaim) const;
  bool TryGetMilestonePendingClaim(const WrennaMilestone*& milestoneToClaim) const;
  void TryClaimNextMilestone();
  // Callers pass the pending milestone; nothing here checks it.
  void ClaimMilestone(const WrennaMilestone& milestone);
  bool CanResetMilestones() const;
  void TryResetMilestones();

  // The next milestone's segment: its size (getGoalAmount) or the points inside it; the points
  // unchanged when every milestone is claimed.
  int32_t MyCalculateActiveMilestoneGoalForUI(int32_t points, bool getGoalAmount) const;
  int32_t ActiveMilestoneGoalAmountForUI() const { return MyCalculateActiveMilestoneGoalForUI(0, true); }
  int32_t ActiveMilestoneCurrentAmountForUI() const {
    return MyCalculateActiveMilestoneGoalForUI(MilestonePoints, false);
  }
  int32_t CalculateActiveMilestoneCurrentAmountForUI() const;
  int32_t CalculateActiveMilestoneGoalForUI() const;

  int32_t FeatureMaxResetAmount() const { return _featureModel ? _featureModel->FeatureMaxResetAmount() : 0; }
  std::span<const WrennaMilestone> Milestones() const;

  const Liveness& Life() const { return _life; }

 private:
  void OnDependencyReady();
  void OnGameLoaded();
  void OnGameWillRestart();
  // The goal of the milestone before the given one, 0 for the first.
  int32_t PreviousGoal(const WrennaMilestone& milestone) const;

  std::shared_ptr<WrennaFeatureModel> _featureModel;
  std::shared_ptr<WrennaFeatureStorageManager> _storage;
  std::shared_ptr<FeatureScheduleManager<WrennaFeature>> _scheduleManager;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<IPlayerResources> _player;
  int32_t _currentScheduleHashId = 0;
  Engyn::Subscription _newScheduleSubscription;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  Liveness _life;
};
