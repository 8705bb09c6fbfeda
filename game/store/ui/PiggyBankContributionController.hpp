#pragma once
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The piggy bank's share of a won level in the level-complete popup. The bank is not installed
// yet, so its animation ends as it starts.
class PiggyBankContributionController : public Engyn::Behaviour {
  ENGYN_TYPE(PiggyBankContributionController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
  }

  // Sets up and plays the contribution; raises ContributionAnimationFinished when it ends.
  void Play() { ContributionAnimationFinished.Raise(); }
  // Enables or disables its icon button.
  void ToggleButton(bool enabled) {
    _buttonEnabled = enabled;
    if (_button) _button->SetInteractable(enabled);
  }
  bool ButtonEnabled() const { return _buttonEnabled; }

  Engyn::Event<> ContributionAnimationFinished;

 private:
  Engyn::Ref<Engyn::Button> _button;
  bool _buttonEnabled = true;
};
