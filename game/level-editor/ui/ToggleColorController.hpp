/*
 * Rewrites the normal and highlighted colours of a copy of the toggle's colour block on each value
 * change, then hands the block back, so its other colours stay as they were.
 */
#pragma once
#include "platform/engyn/controls/Toggle.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// Colours its object's toggle by its state, from the first change on.
class ToggleColorController : public Engyn::Behaviour {
  ENGYN_TYPE(ToggleColorController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_offColor", _offColor);
    v("_onColor", _onColor);
  }

  void OnToggleValueChanged(bool isOn);

 protected:
  void Start() override;

 private:
  Engyn::Color _offColor = Engyn::Color::white();
  Engyn::Color _onColor{0.5f, 0.5f, 0.5f, 1.f};
  // Empty until Start finds it; the change handler returns early without it.
  Engyn::Ref<Engyn::Toggle> _toggle;
};
