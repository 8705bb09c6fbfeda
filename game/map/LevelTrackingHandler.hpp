/*
 * Gives a mode's analytics one base that stores the tracking category and leaves each event to the
 * subclass. The hooks follow a level's course from its start through found words to its end, with
 * a separate one for a region choice, and no order between them is enforced here.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "game/board/BoardResult.hpp"
#include "game/board/QuitReason.hpp"

class BaseBoardController;

// Analytics of a mode's levels under its tracking category ("map", "infinite_content",
// "daily_puzzle", "event", "trivia", "multiplayer"); the board's power-up spending reads the
// category too.
class LevelTrackingHandler {
 public:
  explicit LevelTrackingHandler(std::string levelType) : _levelType(std::move(levelType)) {}
  virtual ~LevelTrackingHandler() = default;

  // Fixed at construction, as there is no setter; the reference is valid only while the handler
  // lives.
  const std::string& TrackingCategory() const { return _levelType; }

  // The level and its model index are neighbouring int32_t values, and the two flags are
  // neighbouring bools, so swapped arguments compile without an error.
  virtual void LevelStart(BaseBoardController& boardController, bool firstTime, bool hasStarted,
                          const std::string& city, int32_t level, int32_t levelModelIndex,
                          const std::string& levelDay) = 0;
  virtual void LevelEnd(BaseBoardController& boardController, bool firstTime, const std::string& city,
                        int32_t level, int32_t levelModelIndex, int64_t levelPoints, int64_t totalPoints,
                        BoardResult result, const std::string& levelDay, QuitReason quitReason) = 0;
  virtual void WordFound(BaseBoardController& boardController, bool firstTime, const std::string& city,
                         int32_t level, int32_t levelModelIndex, const std::string& word,
                         const std::string& levelDay) = 0;
  virtual void ChooseRegion(int64_t level, const std::string& regionNotSelect) = 0;

 private:
  std::string _levelType;
};
