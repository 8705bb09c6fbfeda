#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/utils/DateTime.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The player's weekly leaderboards of this run: the rewards of past weeks still to collect, those
// collected, and the end of the current week. Not saved.
class LeaderBoardsModel : public Engyn::Object {
 public:
  struct UnclaimedReward {
    UnclaimedReward() = default;
    UnclaimedReward(int32_t rank, int32_t year, int32_t week) : Rank(rank), Week(week), Year(year) {}
    bool IsSame(const UnclaimedReward& other) const {
      return Rank == other.Rank && Week == other.Week && Year == other.Year;
    }
    int32_t Rank = 0;
    int32_t Week = 0;
    int32_t Year = 0;
  };

  // A reward already waiting or already taken is not added again: every login lists the pending
  // ones anew, and the weekly and the player's lists may name the same one.
  void AddUnclaimedReward(const UnclaimedReward& unclaimedReward);
  bool HasPendingReward() const { return !_unclaimedRewards.empty(); }
  // None when nothing is pending.
  std::optional<UnclaimedReward> GetFirstReward() const;
  std::optional<UnclaimedReward> RemoveFirstReward();

  const std::vector<UnclaimedReward>& UnclaimedRewards() const { return _unclaimedRewards; }
  const std::vector<UnclaimedReward>& ClaimedRewards() const { return _claimedRewards; }

  const Lanternfold::Utils::DateTime& WeeklyEnd() const { return _weeklyEnd; }
  void SetWeeklyEnd(const Lanternfold::Utils::DateTime& end) {
    _weeklyEnd = end;
    _onNewWeeklyEnd.Raise();
  }
  Engyn::Event<>& OnNewWeeklyEnd() { return _onNewWeeklyEnd; }

 private:
  std::vector<UnclaimedReward> _unclaimedRewards;
  std::vector<UnclaimedReward> _claimedRewards;
  Lanternfold::Utils::DateTime _weeklyEnd;
  Engyn::Event<> _onNewWeeklyEnd;
};
