/*
 * Passes the end of the arrival on as the completion that DailyPuzzleGoalController subscribes to.
 */
#include "game/modes/daily/ui/TravelingDailyPuzzleGoal.hpp"

void TravelingDailyPuzzleGoal::OnArrivalEnd() {
  InvokeOnComplete();
}
