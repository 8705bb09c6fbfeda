#pragma once
#include <cstdint>
#include <string>

#include "game/analytics/FunnelLevelEvent.hpp"
#include "game/board/BoardResult.hpp"
#include "game/board/QuitReason.hpp"

class WordValidatorTracker;

// One level event, built by the caller: the fields of the level played (each event reads those it
// sends; the others keep their defaults, so a caller names only those it sets). The tracking
// sets Event.
struct LevelTrackData {
  static constexpr const char* LevelStartEvent = "game.level_start";
  static constexpr const char* LevelEndEvent = "game.level_end";
  static constexpr const char* WordFoundEvent = "game.word_found";
  static constexpr const char* ChooseRegionEvent = "game.region_decision";
  static constexpr const char* TotalLevelsCompletedEvent = "user.total_levels_completed";
  // Handed to the funnel tracking rather than sent as an event of its own.
  static constexpr const char* FunnelLevelEventName = "funnel.level_event";

  std::string Event{};
  std::string LevelType{};
  bool FirstTime = false;
  bool HasStarted = false;
  std::string City{};
  int64_t Level = 0;
  int32_t LevelModelIndex = 0;
  std::string LevelDay{};
  std::string EventId{};
  int32_t BotLevel = 0;
  int64_t OpponentUserId = 0;
  std::string MatchId{};
  bool IsFriendlyMatch = false;
  std::string MatchRequestId{};
  const ::WordValidatorTracker* WordValidatorTracker = nullptr;
  int64_t LevelPoints = 0;
  int64_t TotalPoints = 0;
  BoardResult Result = BoardResult::None;
  int64_t TimePlayed = 0;
  ::QuitReason QuitReason = ::QuitReason::NONE;
  std::string Word{};
  std::string RegionNotSelect{};
  int32_t TotalLevels = 0;
  ::FunnelLevelEvent FunnelEvent = ::FunnelLevelEvent::START_LEVEL;
};
