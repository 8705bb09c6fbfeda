/*
 * Decides what the ranking screen shows from plain values: the list's first row, the medals, the
 * reward slots, and the buttons of each state. The functions keep nothing between calls; only the
 * list centre remembers the index it last gave. In the two states other than running and finished,
 * nothing is shown and nothing can be claimed.
 */
#include "game/events/EventsRankingRules.hpp"

#include <algorithm>

#include "game/events/PlayerEventTournamentModel.hpp"

namespace EventsRanking {

int32_t CenteredIndex(int32_t playerPosition) {
  // Saturated: a hostile position cannot wrap below the first row.
  return playerPosition > 3 ? playerPosition - 3 : 0;
}

std::optional<int32_t> ListCentre::ScrollTo(int32_t playerPosition, size_t rows) {
  // Returns before the index is remembered, so the first filled list still scrolls. Place 10 gives
  // index 7 once, then none until the index changes.
  if (rows == 0) return std::nullopt;
  const int32_t index = CenteredIndex(playerPosition);
  if (index == _lastCenteredPosition) return std::nullopt;
  _lastCenteredPosition = index;
  return index;
}

bool ShowsMedal(int32_t position) {
  return position >= 1 && position <= 3;
}

RewardSlots RowRewardSlots(size_t pools) {
  if (pools == 0) return {};
  if (pools == 1) return {0, std::nullopt};
  return {1, 0};
}

std::string VisualAt(const std::vector<std::string>& visuals, size_t index) {
  return index < visuals.size() ? visuals[index] : std::string();
}

Shown ShownIn(EventState state, bool hasReward, bool hasRecord) {
  Shown shown;
  shown.TimeLeft = state == EventState::RUNNING;
  shown.EndContainer = state == EventState::FINISHED;
  shown.ClaimButton = state == EventState::FINISHED && hasReward;
  shown.ContinueButton = state == EventState::FINISHED && !hasReward;
  shown.SettleRecord = state == EventState::FINISHED && !hasReward && hasRecord;
  return shown;
}

bool CanClaim(EventState state, const PlayerEventTournamentModel* record) {
  return state == EventState::FINISHED && record && !record->Rewarded;
}

}  // namespace EventsRanking
