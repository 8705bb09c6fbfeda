#pragma once
#include "game/shell/ui/GameTypeButtonImpl.hpp"

// The cosmetics side button (its refresh comes with the cosmetics).
class VanityButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(VanityButtonController, (GameTypeButtonImpl))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};
