/*
 * Reports a duel's start and end to the tracking manager, adding match, bot and score data to what
 * the board passes in. Both reports are skipped when there is no tracking manager. The match, the
 * player model and the scores link may each be missing, and the fields taken from them then fall
 * back to 0, false or an empty string. Scores are not stored here: LevelEnd reads them from the
 * match manager through the link, which can be filled in after this object is built.
 */
#include "game/modes/duel/MultiplayerLevelTrackingHandler.hpp"

#include <utility>

#include "game/analytics/TrackingManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

// Leaves the tracking manager to the base class; the other constructor hands one over.
MultiplayerLevelTrackingHandler::MultiplayerLevelTrackingHandler(
    std::shared_ptr<MatchInfo> matchInfo, std::shared_ptr<PlayerMultiplayerModel> playerModel,
    std::shared_ptr<DuelScoresLink> scores)
    : LevelTrackingHandler(Category),
      _matchInfo(std::move(matchInfo)),
      _playerModel(std::move(playerModel)),
      _scores(std::move(scores)) {}

MultiplayerLevelTrackingHandler::MultiplayerLevelTrackingHandler(
    std::shared_ptr<MatchInfo> matchInfo, std::shared_ptr<PlayerMultiplayerModel> playerModel,
    std::shared_ptr<DuelScoresLink> scores, std::shared_ptr<::TrackingManager> trackingManager)
    : LevelTrackingHandler(Category, std::move(trackingManager)),
      _matchInfo(std::move(matchInfo)),
      _playerModel(std::move(playerModel)),
      _scores(std::move(scores)) {}

std::array<int32_t, 2> MultiplayerLevelTrackingHandler::Scores() const {
  // The link is weak, so tracking does not keep the match manager alive; the lock holds it just
  // for this read. If the link or the manager is gone, the scores are 0 to 0, which ResultOf turns
  // into a draw unless the board quit.
  const auto manager = _scores ? _scores->Manager.lock() : nullptr;
  return manager ? manager->Scores() : std::array<int32_t, 2>{0, 0};
}

// Only a reported Quit is taken from the board; any other reported value is ignored in favour of
// the scores. A Success reported at 30 to 50 becomes Failure, 40 to 40 becomes Draw, and a Quit at
// 50 to 30 stays Quit.
BoardResult MultiplayerLevelTrackingHandler::ResultOf(BoardResult reported,
                                                      const std::array<int32_t, 2>& scores) {
  if (reported == BoardResult::Quit) return BoardResult::Quit;
  if (scores[0] > scores[1]) return BoardResult::Success;
  if (scores[0] < scores[1]) return BoardResult::Failure;
  return BoardResult::Draw;
}

void MultiplayerLevelTrackingHandler::LevelStart(const BoardPlayRecord&, bool firstTime, bool hasStarted,
                                                 const std::string& city, int32_t level,
                                                 int32_t levelModelIndex, const std::string& levelDay) {
  if (!Tracking()) return;
  const MatchInfo* match = _matchInfo.get();
  // A non-empty request id is what marks a match as friendly, here and in LevelEnd.
  const bool friendly = match && !match->RequestId.empty();
  // A friendly match plays a level of its own choosing: its number is the one tracked.
  const int64_t tracked = friendly && match->LevelModel() ? match->LevelModel()->Level() : level;
  Tracking()->Levels.LevelStart({.LevelType = Category,
                                 .FirstTime = firstTime,
                                 .HasStarted = hasStarted,
                                 .City = city,
                                 .Level = tracked,
                                 .LevelModelIndex = levelModelIndex,
                                 .LevelDay = levelDay,
                                 .BotLevel = _playerModel ? _playerModel->CurrentGame.CurrentLevel : 0,
                                 .OpponentUserId = match ? match->OpponentUserId() : 0,
                                 .MatchId = match ? match->MatchId() : std::string(),
                                 .IsFriendlyMatch = friendly,
                                 .MatchRequestId = match ? match->RequestId : std::string()});
}

// The two unnamed parameters are the board's own points, which are left out: a duel's points come
// from the match's scores.
void MultiplayerLevelTrackingHandler::LevelEnd(const BoardPlayRecord& board, bool firstTime,
                                               const std::string& city, int32_t level,
                                               int32_t levelModelIndex, int64_t, int64_t, BoardResult result,
                                               const std::string& levelDay, QuitReason quitReason) {
  if (!Tracking()) return;
  const MatchInfo* match = _matchInfo.get();
  // Read once, so the level points, the total and the result all come from the same pair of
  // scores.
  const std::array<int32_t, 2> scores = Scores();
  // Scores of 120 and 95 give 120 level points, a total of 215 and, unless the board quit,
  // Success. The first score is widened to 64 bits before the addition, so the sum cannot overflow
  // 32 bits.
  Tracking()->Levels.LevelEnd({.LevelType = Category,
                               .FirstTime = firstTime,
                               .City = city,
                               .Level = level,
                               .LevelModelIndex = levelModelIndex,
                               .LevelDay = levelDay,
                               .BotLevel = _playerModel ? _playerModel->CurrentGame.CurrentLevel : 0,
                               .OpponentUserId = match ? match->OpponentUserId() : 0,
                               .MatchId = match ? match->MatchId() : std::string(),
                               .IsFriendlyMatch = match && !match->RequestId.empty(),
                               .MatchRequestId = match ? match->RequestId : std::string(),
                               .WordValidatorTracker = board.WordStatistics,
                               .LevelPoints = scores[0],
                               .TotalPoints = static_cast<int64_t>(scores[0]) + scores[1],
                               .Result = ResultOf(result, scores),
                               .TimePlayed = board.TimePlayed,
                               .QuitReason = quitReason});
}
