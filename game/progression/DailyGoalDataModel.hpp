#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/progression/DailyGoalType.hpp"
#include "platform/engyn/core/Object.hpp"

// One goal of "daily_goal_v2": what it counts, its target, its lifetime in hours and its reward
// pools (each entry weighted by its "weight").
class DailyGoalDataModel : public Engyn::Object {
 public:
  static constexpr const char* kWordLength = "wordLength";

  DailyGoalDataModel() = default;
  // `appVersion` is the app's short version, checked against "min_version" and "max_version".
  DailyGoalDataModel(const Lanternfold::Attributes::AttrDic& data, std::string_view appVersion);

  // One enabled reward per element, in order; an element that is no valid pool is logged and skipped.
  static std::vector<std::shared_ptr<IResourcesReward>> GetRewards(
      const Lanternfold::Attributes::AttrList& rewardsList);
  // "enabled", and the version within "min_version" … "max_version" (an empty bound is none).
  static bool IsEnable(const Lanternfold::Attributes::AttrDic& data, std::string_view appVersion);

  // Whether a found word is a step of this goal: any word for COMPLETE_WORD, a bonus word for
  // COMPLETE_BONUS_WORD, a word of "wordLength" UTF-16 units (the length the configuration counts)
  // for COMPLETE_X_LETTERS_WORD (none without "wordLength").
  bool CountsWord(std::string_view word, bool bonusWord) const;

  int32_t Id = 0;
  DailyGoalType Type = DailyGoalType::COMPLETE_LEVEL;
  int32_t Require = 0;
  int32_t Duration = 0;
  std::vector<std::shared_ptr<IResourcesReward>> Rewards;
  // None when absent or empty.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> ExtraData;
  bool Enable = false;
  std::vector<std::shared_ptr<IResourcesReward>> BonusRewards;
  int32_t RequireLevel = 0;
};
