#include "game/analytics/TrackingManager.hpp"

std::string TrackingManager::GetTrackingString(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 4);
  auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (isCapital(c)) {
      if (i > 0 && !isCapital(name[i - 1])) out += '_';
      out += static_cast<char>(c - 'A' + 'a');
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

// The fields every level event carries.
TrackingManager::LevelTrackData LevelEvent(const char* event, std::string_view levelType, bool firstTime,
                                           std::string_view city, int32_t level, int32_t levelModelIndex,
                                           std::string_view levelDay, std::string_view eventId,
                                           std::string_view matchId) {
  TrackingManager::LevelTrackData d;
  d.Event = event;
  d.LevelType = levelType;
  d.FirstTime = firstTime;
  d.City = city;
  d.Level = level;
  d.LevelModelIndex = levelModelIndex;
  d.LevelDay = levelDay;
  d.EventId = eventId;
  d.MatchId = matchId;
  return d;
}

}  // namespace

void TrackingManager::LevelStart(std::string_view levelType, bool firstTime, bool hasStarted,
                                 std::string_view city, int32_t level, int32_t levelModelIndex,
                                 std::string_view levelDay, std::string_view eventId, int32_t botLevel,
                                 int64_t opponentUserId, std::string_view matchId, bool isFriendlyMatch,
                                 std::string_view matchRequestId) {
  LevelTrackData d = LevelEvent(LevelTrackData::LevelStartEvent, levelType, firstTime, city, level,
                                levelModelIndex, levelDay, eventId, matchId);
  d.HasStarted = hasStarted;
  d.BotLevel = botLevel;
  d.OpponentUserId = opponentUserId;
  d.IsFriendlyMatch = isFriendlyMatch;
  d.MatchRequestId = matchRequestId;
  TrackLevel(d);
}

void TrackingManager::LevelEnd(const ::WordValidatorTracker* wordValidatorTracker, std::string_view levelType,
                               bool firstTime, std::string_view city, int32_t level, int32_t levelModelIndex,
                               int64_t levelPoints, int64_t totalPoints, BoardResult result,
                               int64_t timePlayed, ::QuitReason quitReason, std::string_view levelDay,
                               std::string_view eventId, int32_t botLevel, int64_t opponentUserId,
                               std::string_view matchId, std::string_view matchRequestId) {
  LevelTrackData d = LevelEvent(LevelTrackData::LevelEndEvent, levelType, firstTime, city, level,
                                levelModelIndex, levelDay, eventId, matchId);
  d.WordValidatorTracker = wordValidatorTracker;
  d.LevelPoints = levelPoints;
  d.TotalPoints = totalPoints;
  d.Result = result;
  d.TimePlayed = timePlayed;
  d.QuitReason = quitReason;
  d.BotLevel = botLevel;
  d.OpponentUserId = opponentUserId;
  d.MatchRequestId = matchRequestId;
  TrackLevel(d);
}

void TrackingManager::WordFound(std::string_view levelType, bool firstTime, std::string_view city,
                                int32_t level, int32_t levelModelIndex, std::string_view word,
                                std::string_view levelDay, std::string_view eventId,
                                std::string_view matchId) {
  LevelTrackData d = LevelEvent(LevelTrackData::WordFoundEvent, levelType, firstTime, city, level,
                                levelModelIndex, levelDay, eventId, matchId);
  d.Word = word;
  TrackLevel(d);
}

void TrackingManager::ChooseRegion(int64_t level, std::string_view regionNotSelect) {
  LevelTrackData d;
  d.Event = LevelTrackData::ChooseRegionEvent;
  d.Level = level;
  d.RegionNotSelect = regionNotSelect;
  TrackLevel(d);
}

void TrackingManager::TrackFunnelLevelEvent(int32_t level, ::FunnelLevelEvent levelEvent) {
  LevelTrackData d;
  d.Event = LevelTrackData::FunnelLevelEventName;
  d.Level = level;
  d.FunnelEvent = levelEvent;
  TrackLevel(d);
}

void TrackingManager::TrackTotalLevelsCompleted(int32_t totalLevels) {
  LevelTrackData d;
  d.Event = LevelTrackData::TotalLevelsCompletedEvent;
  d.TotalLevels = totalLevels;
  TrackLevel(d);
}
