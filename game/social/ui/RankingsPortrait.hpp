#pragma once
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class BaseRankingUserData;

// A ranking entry's portrait: the entry's game avatar (the default one when it has none the game
// knows) inside the frame of its position; the frame hides when the position has none.
class RankingsPortrait : public Engyn::Behaviour {
  ENGYN_TYPE(RankingsPortrait, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_portrait", _portrait);
    v("_frame", _frame);
  }

  void SetData(const BaseRankingUserData& entry, const Engyn::Ref<Engyn::Sprite>& frameSprite);

  const Engyn::Ref<Engyn::Image>& Portrait() const { return _portrait; }
  const Engyn::Ref<Engyn::Image>& Frame() const { return _frame; }

 private:
  Engyn::Ref<Engyn::Image> _portrait;
  Engyn::Ref<Engyn::Image> _frame;
};
