#pragma once
#include "game/store/IPiggyBankManager.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The piggy bank's share of a won level in the level-complete popup. Until its widget animates,
// the share goes into the bank as the contribution starts, and the animation ends at once.
class PiggyBankContributionController : public Engyn::Behaviour {
  ENGYN_TYPE(PiggyBankContributionController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
  }

  // Plays the contribution into the bank; raises ContributionAnimationFinished when it ends.
  void Play(IPiggyBankManager* bank) {
    if (bank) bank->FillBankWithLevelAmount();
    ContributionAnimationFinished.Raise();
  }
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
