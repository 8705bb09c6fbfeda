#pragma once
#include "game/shell/ui/TravelingElementUIExtension.hpp"

// The butterfly's copy flying from its tile to the butterfly bar: says when it has landed.
class TravelingDailyPuzzleGoal : public TravelingElementUIExtension {
  ENGYN_TYPE(TravelingDailyPuzzleGoal, (TravelingElementUIExtension))

 protected:
  void OnArrivalEnd() override;
};
