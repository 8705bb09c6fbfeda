#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PlayerEventTournamentModel;

// The tournament ranking screen's rules, apart from the screen that shows them.
namespace EventsRanking {

enum class EventState : int32_t { RUNNING = 0, FINISHED = 1, REWARD_GIVEN = 2, NO_EVENT = 3 };

// The row the list starts at, so the player's row shows fourth from the top.
int32_t CenteredIndex(int32_t playerPosition);

// Scrolls the list only when the player's row moved: a refresh at the same place keeps the
// player's own scrolling.
class ListCentre {
 public:
  // The row to scroll to; none when it has not changed or the list is empty.
  std::optional<int32_t> ScrollTo(int32_t playerPosition, size_t rows);

 private:
  int32_t _lastCenteredPosition = 0;
};

// Places 1 to 3 show a medal in place of the number.
bool ShowsMedal(int32_t position);

// Which of a row's reward pools go into its two slots: one pool in the main slot; with two or
// more, pool 1 in the main slot and pool 0 in the secondary one. An empty slot hides.
struct RewardSlots {
  std::optional<size_t> Main;
  std::optional<size_t> Secondary;
};
RewardSlots RowRewardSlots(size_t pools);

// The picture of a pool; "" (the pool's own resource icon) when the table lists fewer visuals.
std::string VisualAt(const std::vector<std::string>& visuals, size_t index);

// What the screen shows in a state.
struct Shown {
  bool TimeLeft = false;
  bool EndContainer = false;
  bool ClaimButton = false;
  bool ContinueButton = false;
  // A finished tournament whose final place earns nothing is settled at once.
  bool SettleRecord = false;
};
Shown ShownIn(EventState state, bool hasReward, bool hasRecord);

// A reward is claimed once: only in FINISHED, for a record not yet rewarded.
bool CanClaim(EventState state, const PlayerEventTournamentModel* record);

}  // namespace EventsRanking
