#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// The duel's HUD on the board screen (the two players and their scores); the board configuration
// carries it for the duel's managers.
class MultiplayerIngameController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerIngameController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};
