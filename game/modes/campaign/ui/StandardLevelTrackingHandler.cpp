// Beside the base tracking it extends.
#include "game/modes/campaign/ui/StandardLevelTrackingHandler.hpp"

#include "game/analytics/TrackingManager.hpp"

void StandardLevelTrackingHandler::LevelStart(const BoardPlayRecord& board, bool firstTime, bool hasStarted,
                                              const std::string& city, int32_t level, int32_t levelModelIndex,
                                              const std::string& levelDay) {
  // The base call gets the arguments unchanged; this override replaces it, so without the call the
  // start would reach the funnel alone.
  LevelTrackingHandler::LevelStart(board, firstTime, hasStarted, city, level, levelModelIndex, levelDay);
  // The funnel takes just the level number and the step, and is skipped without a tracking
  // manager. firstTime is not consulted, so a replay reports too.
  if (Tracking()) Tracking()->Levels.TrackFunnelLevelEvent(level, FunnelLevelEvent::START_LEVEL);
}

void StandardLevelTrackingHandler::LevelEnd(const BoardPlayRecord& board, bool firstTime,
                                            const std::string& city, int32_t level, int32_t levelModelIndex,
                                            int64_t levelPoints, int64_t totalPoints, BoardResult result,
                                            const std::string& levelDay, QuitReason quitReason) {
  LevelTrackingHandler::LevelEnd(board, firstTime, city, level, levelModelIndex, levelPoints, totalPoints,
                                 result, levelDay, quitReason);
  // Neither result nor quitReason is looked at: a board that was quit and reaches this call counts
  // as an end like a won one.
  if (Tracking()) Tracking()->Levels.TrackFunnelLevelEvent(level, FunnelLevelEvent::END_LEVEL);
}
