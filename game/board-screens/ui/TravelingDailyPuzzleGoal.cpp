/*
 * Invokes completion when the arrival phase ends.
 */
#include "game/board-screens/ui/TravelingDailyPuzzleGoal.hpp"

void TravelingDailyPuzzleGoal::OnArrivalEnd() {
  InvokeOnComplete();
}
