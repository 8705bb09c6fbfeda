#pragma once
#include "game/shell/ui/GameTypeButtonImpl.hpp"

// The piggy bank's side button (its refresh comes with the piggy bank).
class PiggyBankButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(PiggyBankButtonController, (GameTypeButtonImpl))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};
