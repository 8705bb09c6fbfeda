#pragma once
#include <string_view>

#include "game/model/IdentifiedReward.hpp"

class GameModel;
class PlayerModel;

// The draw from a reward stack: a random entry not claimed in the current series, a new series
// once every entry was claimed.
class RewardStackHelper {
 public:
  // A copy of the drawn entry. A stack without entries is a configuration fault
  // (InvalidOperationError naming the stack).
  static IdentifiedReward GetNextReward(std::string_view stackId, PlayerModel& playerModel,
                                        GameModel& gameModel);
  static void OnRewardClaimed(std::string_view stackId, const IdentifiedReward& reward,
                              PlayerModel& playerModel);
};
