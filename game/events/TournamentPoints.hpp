#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EventsModel;
class PlayerEventTournamentModel;
class PlayerEventsModel;
class PlayerModel;
class TournamentEventModel;

// The rules of tournament points in a level, apart from the board that shows them.
namespace TournamentPoints {

// The end-level flight never shows more icons than this.
inline constexpr int32_t kMaxIcons = 10;

// The points each icon of the end-level flight carries, in order: at most kMaxIcons icons, each
// max(1, total / icons) and the last one the rest. None for a total below 1.
std::vector<int64_t> IconSplit(int64_t total);

// The tile of a word (by index in its tiles) its point flies from: the middle one.
size_t MiddleTileIndex(size_t wordLength);

// A ranking position as shown: rounded to the nearest integer, halves to even, saturated.
int32_t ShownPosition(double position);

// How far the shown position moves per icon: (new - last) / total; none unless both are known
// and the total is at least 1.
std::optional<double> PositionIncrement(std::optional<float> lastPosition, std::optional<float> newPosition,
                                        int64_t total);

// Whether a tournament record other than the running one's waits to be settled: not rewarded and
// ended strictly before `now`. Records of other kinds are passed over.
bool HasUnsettledOldRecord(const PlayerEventsModel& records, const std::string& runningEventId, int64_t now);

// Whether a level started now joins `tournament`: no unsettled old record, and the running event
// is that very tournament (a level started before its start earns nothing).
bool CanJoin(const PlayerModel& player, const EventsModel& events, const TournamentEventModel& tournament,
             int64_t now);

// At a level's start: a newly created saved level starts from 0 points, a resumed one keeps its.
void ResetLevelPointsForNewLevel(PlayerModel& player, bool modeSavesLevels);

// The player's record of the tournament, discovered; true when its tutorial is due (once per
// tournament), which this marks as shown.
bool DiscoverRecord(PlayerModel& player, const TournamentEventModel& tournament);

struct BankedPoints {
  int64_t Amount = 0;
  int64_t NewScore = 0;
};
// A won level: its points join the score and the level's count goes back to 0.
BankedPoints BankLevelPoints(PlayerModel& player);

}  // namespace TournamentPoints
