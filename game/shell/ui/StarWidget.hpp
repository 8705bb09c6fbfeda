#pragma once
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// One star mark: the empty star, with the filled one shown over it (its timeline played) once lit.
class StarWidget : public Engyn::Behaviour {
  ENGYN_TYPE(StarWidget, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_starIcon", _starIcon);
    v("_emptyStarIcon", _emptyStarIcon);
    v("_timeline", _timeline);
  }

  // The empty star.
  void Init();
  // Lit (its timeline played) or emptied; nothing when already so.
  void SetStarActive(bool active);
  bool IsStarActive() const { return _isActive; }
  const Engyn::Ref<Engyn::Director>& Timeline() const { return _timeline; }

 private:
  Engyn::Ref<Engyn::Image> _starIcon;
  Engyn::Ref<Engyn::Image> _emptyStarIcon;
  Engyn::Ref<Engyn::Director> _timeline;
  bool _isActive = false;
};
