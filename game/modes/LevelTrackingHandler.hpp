#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/board/BoardResult.hpp"
#include "game/board/QuitReason.hpp"

class TrackingManager;
class WordValidatorTracker;

// What the tracking reads of the board in play.
struct BoardPlayRecord {
  // The board's word statistics; none without them.
  const ::WordValidatorTracker* WordStatistics = nullptr;
  // Whole seconds played on the level.
  int64_t TimePlayed = 0;
};

// Analytics of a mode's levels under its tracking category ("map", "infinite_content",
// "daily_puzzle", "event", "trivia", "multiplayer"); the board's power-up spending reads the
// category too. The base tracks each call as a level outside any event or duel.
class LevelTrackingHandler {
 public:
  // With the analytics manager of the services root, when there is one.
  explicit LevelTrackingHandler(std::string levelType);
  LevelTrackingHandler(std::string levelType, std::shared_ptr<::TrackingManager> trackingManager)
      : _levelType(std::move(levelType)), _trackingManager(std::move(trackingManager)) {}
  virtual ~LevelTrackingHandler();

  const std::string& TrackingCategory() const { return _levelType; }

  virtual void LevelStart(const BoardPlayRecord& board, bool firstTime, bool hasStarted,
                          const std::string& city, int32_t level, int32_t levelModelIndex,
                          const std::string& levelDay);
  // With the board's word statistics and its time played.
  virtual void LevelEnd(const BoardPlayRecord& board, bool firstTime, const std::string& city, int32_t level,
                        int32_t levelModelIndex, int64_t levelPoints, int64_t totalPoints, BoardResult result,
                        const std::string& levelDay, QuitReason quitReason);
  virtual void WordFound(const BoardPlayRecord& board, bool firstTime, const std::string& city, int32_t level,
                         int32_t levelModelIndex, const std::string& word, const std::string& levelDay);
  virtual void ChooseRegion(int64_t level, const std::string& regionNotSelect);

 protected:
  // None when the root binds no analytics.
  const std::shared_ptr<::TrackingManager>& Tracking() const { return _trackingManager; }

 private:
  std::string _levelType;
  std::shared_ptr<::TrackingManager> _trackingManager;
};
