#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// One star mark: empty, or filled with a short pop.
class StarWidget : public Engyn::Behaviour {
  ENGYN_TYPE(StarWidget, (Engyn::Behaviour))
 public:
  static constexpr float kFillDuration = 0.2f;
  static constexpr float kFillScale = 1.15f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_emptyStar", _emptyStar);
    v("_fullStar", _fullStar);
  }

  // The empty star.
  void Init();
  // Filled (with its pop) or emptied.
  void SetStarActive(bool active);
  bool IsStarActive() const { return _active; }

 private:
  Engyn::Ref<Engyn::SceneObject> _emptyStar;
  Engyn::Ref<Engyn::SceneObject> _fullStar;
  bool _active = false;
};
