/*
 * Draws random rewards from a stack without repeating claimed ones within a series. The entries
 * come from the game model, the claims from the states in the player's store. A draw records no
 * claim: until OnRewardClaimed is called for it, the same entry can be drawn again.
 */
#include "game/model/RewardStackHelper.hpp"

#include <vector>

#include "framework/utils/RandomUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameModelRewardStacks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelRewardStackStates.hpp"
#include "platform/engyn/core/Exceptions.hpp"

IdentifiedReward RewardStackHelper::GetNextReward(std::string_view stackId, PlayerModel& playerModel,
                                                  GameModel& gameModel) {
  if (!gameModel.GameModelRewardStacks())
    throw Engyn::InvalidOperationError("The reward stacks were not read before drawing from '" +
                                       std::string(stackId) + "'");
  const std::vector<IdentifiedReward>& rewards = gameModel.GameModelRewardStacks()->GetRewards(stackId);
  if (rewards.empty())
    throw Engyn::InvalidOperationError("The reward stack '" + std::string(stackId) + "' has no rewards");
  PlayerModelRewardStackStates& states = playerModel.Store.RewardStackStates();
  std::vector<const IdentifiedReward*> candidates;
  for (const auto& entry : rewards)
    if (!states.HasBeenClaimed(stackId, entry)) candidates.push_back(&entry);
  // With every entry claimed, the new series starts at this draw, before anything is claimed from
  // it, and the whole stack is open again.
  if (candidates.empty()) {
    states.StartNewSeries(stackId);
    for (const auto& entry : rewards) candidates.push_back(&entry);
  }
  // The upper bound must be exclusive: three candidates need an index from 0 to 2.
  int32_t index = Lanternfold::Utils::RandomUtils::Range(0, static_cast<int32_t>(candidates.size()));
  return *candidates[static_cast<size_t>(index)];
}

void RewardStackHelper::OnRewardClaimed(std::string_view stackId, const IdentifiedReward& reward,
                                        PlayerModel& playerModel) {
  playerModel.Store.RewardStackStates().OnRewardClaimed(stackId, reward);
}
