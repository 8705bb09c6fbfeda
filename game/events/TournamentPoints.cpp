/*
 * Works out what a level's tournament points are worth and moves them between the player's
 * resources. At a level's start ResetLevelPointsForNewLevel clears the level's count and CanJoin
 * decides whether the level counts for a tournament; after a win BankLevelPoints moves the count
 * into the score. IconSplit, PositionIncrement and ShownPosition are pure arithmetic and touch no
 * model. The functions keep no state of their own, so what lasts is held in the PlayerModel's
 * resources and event records.
 */
#include "game/events/TournamentPoints.hpp"

#include <algorithm>
#include <cmath>

#include "framework/utils/SaturatingTruncate.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/SavedLevelModel.hpp"

namespace TournamentPoints {

using ResourceType = QPResourcesUtils::ResourceType;

// The integer division leaves a remainder that the last icon takes, so the parts add up to total.
// A total of 25 gives nine icons of 2 and a last one of 7; a total of 3 gives three icons of 1.
std::vector<int64_t> IconSplit(int64_t total) {
  std::vector<int64_t> split;
  if (total < 1) return split;
  const int64_t icons = std::min<int64_t>(kMaxIcons, total);
  int64_t given = 0;
  for (int64_t i = 1; i <= icons; ++i) {
    const int64_t points = i == icons      ? total - given
                           : given < total ? std::max<int64_t>(1, total / icons)
                                           : total - given;
    given += points;
    split.push_back(points);
  }
  return split;
}

// An even length picks the right one of the two middle tiles: 5 gives 2 and 4 gives 2 as well.
// Length 0 gives 0, which is no valid index into an empty word.
size_t MiddleTileIndex(size_t wordLength) {
  return wordLength / 2;
}

int32_t ShownPosition(double position) {
  // nearbyint rounds halves to even in the default rounding mode.
  return Lanternfold::Utils::SaturatingTruncate(std::nearbyint(position));
}

// Climbing the ranking gives a negative result: from 12 to 7 over a total of 25 is -0.2 for each
// point.
std::optional<double> PositionIncrement(std::optional<float> lastPosition, std::optional<float> newPosition,
                                        int64_t total) {
  if (!lastPosition || !newPosition || total < 1) return std::nullopt;
  return (static_cast<double>(*newPosition) - static_cast<double>(*lastPosition)) /
         static_cast<double>(total);
}

bool HasUnsettledOldRecord(const PlayerEventsModel& records, const std::string& runningEventId, int64_t now) {
  bool old = false;
  records.ForeachSavedPlayerModels([&](const std::shared_ptr<PlayerEventModel>& record) {
    const auto* tournament = dynamic_cast<const PlayerEventTournamentModel*>(record.get());
    if (!tournament) return ContinueIteration::True;
    // Assigned anew for each tournament record; the walk stops at the first true, so a later
    // record cannot overwrite it.
    old = !tournament->Rewarded && tournament->EndTimestamp < now && tournament->EventId != runningEventId;
    return old ? ContinueIteration::False : ContinueIteration::True;
  });
  return old;
}

bool CanJoin(const PlayerModel& player, const EventsModel& events, const TournamentEventModel& tournament,
             int64_t now) {
  std::shared_ptr<EventModel> running;
  events.DoWithRunningEvent([&](const std::shared_ptr<EventModel>& event) { running = event; }, nullptr);
  if (const auto* records = player.Section<PlayerEventsModel>())
    if (HasUnsettledOldRecord(*records, running ? running->EventId : std::string(), now)) return false;
  // Compares addresses, not identifiers, so another object for the same event does not count. With
  // no running event the pointer is null and the answer is false.
  return running.get() == &tournament;
}

void ResetLevelPointsForNewLevel(PlayerModel& player, bool modeSavesLevels) {
  if (!modeSavesLevels) return;
  const auto& saved = player.SavedLevel();
  if (saved && saved->NewlyCreated)
    QPResourcesUtils::SetResource(player, ResourceType::CURRENT_LEVEL_EVENT_POINTS, 0);
}

bool DiscoverRecord(PlayerModel& player, const TournamentEventModel& tournament) {
  auto* records = player.Section<PlayerEventsModel>();
  if (!records) return false;
  auto record =
      std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(tournament));
  if (!record) return false;
  // Set before the tutorial check, so the record counts as discovered even when false is returned.
  record->Discovered = true;
  if (record->EnterLevelTutorialShown) return false;
  record->EnterLevelTutorialShown = true;
  return true;
}

BankedPoints BankLevelPoints(PlayerModel& player) {
  BankedPoints banked;
  // Read before the reset below, which would otherwise lose the amount. With 30 points in the
  // level and a score of 100, Amount is 30 and NewScore 130.
  banked.Amount = QPResourcesUtils::GetResource(&player, ResourceType::CURRENT_LEVEL_EVENT_POINTS);
  QPResourcesUtils::ModifyResource(player, ResourceType::EVENT_POINTS, banked.Amount, false);
  banked.NewScore = QPResourcesUtils::GetResource(&player, ResourceType::EVENT_POINTS);
  QPResourcesUtils::SetResource(player, ResourceType::CURRENT_LEVEL_EVENT_POINTS, 0);
  return banked;
}

}  // namespace TournamentPoints
