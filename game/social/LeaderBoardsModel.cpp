/*
 * Moves weekly rewards one way, from the unclaimed list to the claimed one, oldest first; an add
 * checks both lists, so a reward already taken does not come back when it is listed again.
 */
#include "game/social/LeaderBoardsModel.hpp"

#include <algorithm>

void LeaderBoardsModel::AddUnclaimedReward(const UnclaimedReward& unclaimedReward) {
  // Rank counts too: week 5 at rank 2 and week 5 at rank 3 are two rewards.
  auto same = [&unclaimedReward](const UnclaimedReward& r) { return r.IsSame(unclaimedReward); };
  if (std::any_of(_claimedRewards.begin(), _claimedRewards.end(), same)) return;
  if (std::any_of(_unclaimedRewards.begin(), _unclaimedRewards.end(), same)) return;
  _unclaimedRewards.push_back(unclaimedReward);
}

std::optional<LeaderBoardsModel::UnclaimedReward> LeaderBoardsModel::GetFirstReward() const {
  if (_unclaimedRewards.empty()) return std::nullopt;
  return _unclaimedRewards.front();
}

std::optional<LeaderBoardsModel::UnclaimedReward> LeaderBoardsModel::RemoveFirstReward() {
  if (_unclaimedRewards.empty()) return std::nullopt;
  UnclaimedReward first = _unclaimedRewards.front();
  _unclaimedRewards.erase(_unclaimedRewards.begin());
  _claimedRewards.push_back(first);
  return first;
}
