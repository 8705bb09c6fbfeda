#pragma once
#include "game/shell/ui/GameTypeButtonImpl.hpp"

// The achievements side button (its refresh comes with the achievements).
class AchievementsButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(AchievementsButtonController, (GameTypeButtonImpl))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};
