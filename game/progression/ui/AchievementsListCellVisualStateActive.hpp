#pragma once
#include "game/progression/ui/IAchievementsVisualStateComponent.hpp"
#include "game/shell/ui/ActiveStateController.hpp"

// An element of a row shown only in the states its template lists (the claim button in
// PendingClaim, the completed mark in Completed).
class AchievementsListCellVisualStateActive : public ActiveStateController<AchievementsVisualState>,
                                              public IAchievementsVisualStateComponent {
  ENGYN_TYPE(AchievementsListCellVisualStateActive, (ActiveStateController<AchievementsVisualState>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void UpdateVisualState(AchievementsVisualState state) override { UpdateActiveState(state); }
};
