#pragma once
#include <memory>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/TimeSpan.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/DailyGoalType.hpp"

// One configured daily goal.
class DailyGoalModel : public Engyn::Object {
 public:
  std::string Id;
  DailyGoalType Type = DailyGoalType::COMPLETE_LEVEL;
  // The progress that completes it.
  int32_t Amount = 1;
  ResourcePool Rewards;
  // The goal's own settings ("wordLength" of a COMPLETE_X_LETTERS_WORD goal); none when it has none.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> ExtraData;
};

// The daily goals' configuration and unlock state. Until daily goals are installed they are locked
// and there is no goal to pick.
class DailyGoalManager : public Engyn::Object {
 public:
  virtual bool IsUnlocked() const { return false; }
  virtual bool Enabled() const { return false; }
  // The time of day at which a day's goal starts.
  virtual Lanternfold::Utils::TimeSpan GetStartTime() const { return {}; }
  // The level from which daily goals are unlocked.
  virtual int32_t UnlockLevel() const { return 0; }
  // The goal a new day starts with; none when there is none.
  virtual std::shared_ptr<DailyGoalModel> PickNextGoal() const { return nullptr; }
  virtual std::shared_ptr<DailyGoalModel> GetGoal(std::string_view id) const {
    (void)id;
    return nullptr;
  }
};
