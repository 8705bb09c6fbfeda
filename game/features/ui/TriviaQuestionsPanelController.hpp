#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// The trivia question over the board screen, carried by the board configuration; the board
// screen hides it when it is created, and a trivia board shows its question on it.
class TriviaQuestionsPanelController : public Engyn::Behaviour {
  ENGYN_TYPE(TriviaQuestionsPanelController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};
