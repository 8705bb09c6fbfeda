#pragma once
#include <cstdint>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A duel score shown in the top bar: the number in plain digits.
class MultiplayerScoreController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerScoreController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_scoreLabel", _scoreLabel);
  }

  int64_t Score() const { return _score; }
  void SetScore(int64_t score);

 private:
  Engyn::Ref<Engyn::TextLabel> _scoreLabel;
  int64_t _score = 0;
};
