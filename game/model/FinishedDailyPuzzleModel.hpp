#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Object.hpp"

// The record of one daily puzzle played: best stars and how it was played.
class FinishedDailyPuzzleModel : public Engyn::Object {
 public:
  FinishedDailyPuzzleModel(std::string dateId, int32_t rewards, bool finished, bool repeating, bool played)
      : DateId(std::move(dateId)),
        AchievedRewards(rewards),
        Finished(finished),
        Played(played),
        Repeating(repeating) {}
  // A puzzle of an earlier day started without a record: repeating from the start.
  explicit FinishedDailyPuzzleModel(std::string dateId) : DateId(std::move(dateId)), Repeating(true) {}

  // A completion: the best stars stay.
  void UpdatePuzzleResults(int32_t stars) {
    Finished = Played = Repeating = true;
    Payed = false;
    if (stars > AchievedRewards) AchievedRewards = stars;
  }
  void RepeatDailyPuzzle() {
    Finished = false;
    Repeating = true;
  }
  void ReplayOldPuzzle() { Payed = true; }

  std::string DateId;
  int32_t AchievedRewards = 0;
  bool Finished = false;
  bool Played = false;
  bool Repeating = false;
  // A past puzzle bought and not yet completed; kept in the save, so the purchase outlives a restart.
  bool Payed = false;
};
