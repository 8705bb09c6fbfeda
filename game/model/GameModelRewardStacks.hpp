#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "game/model/IdentifiedReward.hpp"

// The configured reward stacks: numbered rewards handed out at random without repeats per series.
class GameModelRewardStacks : public Engyn::Object {
 public:
  static constexpr const char* kDailyPuzzleStackId = "daily_puzzle";
  static constexpr const char* kMultiplayerRewardStackId = "multiplayer_reward";
  static constexpr const char* _kIdKey = "id";
  static constexpr const char* _kRewardsKey = "rewards";

  // Where each stack lies in the configuration, in this order.
  static const std::vector<std::pair<std::string, std::vector<std::string>>>& DataPath();

  explicit GameModelRewardStacks(const Lanternfold::Attributes::AttrDic& dataDictionary);

  static std::vector<IdentifiedReward> LoadRewardStack(const Lanternfold::Attributes::AttrDic& dataDictionary,
                                                       const std::vector<std::string>& path);
  // The list at the end of the path; an empty list when a key is missing on the way.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> GetAttrList(
      const Lanternfold::Attributes::AttrDic& dataDictionary, const std::vector<std::string>& path);
  // The stack's entries in configuration order; an id without a path is an InvalidOperationError.
  const std::vector<IdentifiedReward>& GetRewards(std::string_view stackId) const;

 private:
  std::vector<std::pair<std::string, std::vector<IdentifiedReward>>> _rewards;
};
