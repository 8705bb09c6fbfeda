#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/FeatureStorageManager.hpp"

class WrennaFeature;
class WrennaMilestoneManager;

// The section "feed_wrenna": the cat's progress as the save holds it. The milestone manager takes
// these values at game-was-loaded; until it did so for the last parse, a save writes them as read,
// so a save in between cannot put the manager's old values over the progress.
class WrennaFeatureStorageManager : public FeatureStorageManager<WrennaFeature> {
 public:
  static constexpr const char* kStorageKey = "feed_wrenna";
  static constexpr const char* kLastSavedMilestonePointsKey = "last_saved_milestone_points";
  static constexpr const char* kLastClaimedMilestoneGoalKey = "last_claimed_milestone_goal";
  static constexpr const char* kLastAmountOfResetsKey = "last_amount_of_resets";

  // Out of line: the manager's class includes this one.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<WrennaFeatureStorageManager>& d);

  int32_t LastSavedMilestonePoints = 0;
  int32_t LastClaimedMilestoneGoal = 0;
  int32_t LastAmountOfResetsDone = 0;

  std::string StorageKey() const override { return kStorageKey; }
  Lanternfold::Attributes::AttrPtr<AttrDic> CustomSerializeData() const override;
  // A missing or non-integer key reads 0.
  void CustomParseData(const AttrDic& data) override;
  // The manager holds the values of the last parse from now on.
  void OnStoredDataTaken() { _managerHoldsParse = true; }

 private:
  // The manager holds this storage: kept weakly, so neither keeps the other alive.
  void HoldManagerWeakly() {
    _milestoneManager = _injectedMilestoneManager;
    _injectedMilestoneManager.reset();
  }

  std::shared_ptr<WrennaMilestoneManager> _injectedMilestoneManager;
  std::weak_ptr<WrennaMilestoneManager> _milestoneManager;
  bool _managerHoldsParse = false;
};
