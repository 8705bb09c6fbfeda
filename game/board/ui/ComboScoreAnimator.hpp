#pragma once
#include <vector>

#include "platform/engyn/anim/TweenComponent.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The combo score display's animations, each a group of template tweens played together (their
// delays sequence them). Intro, exit and break are body animations: one plays at a time; the
// new-value animation plays on its own over them.
class ComboScoreAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(ComboScoreAnimator, (Engyn::Behaviour))
 public:
  using Animation = std::vector<Engyn::Ref<Engyn::TweenComponent>>;
  enum class Body { None, Intro, Exit, Break };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_introAnimation", _introAnimation);
    v("_exitAnimation", _exitAnimation);
    v("_breakAnimation", _breakAnimation);
    v("_newComboValueAnimation", _newComboValueAnimation);
  }

  void PlayIntro() { PlayBodyAnimation(Body::Intro); }
  void PlayExit() { PlayBodyAnimation(Body::Exit); }
  void PlayBreak() { PlayBodyAnimation(Body::Break); }
  void PlayOnCombo();

  // The body animation played last (None before the first).
  Body CurrentBodyAnimation() const { return _current; }
  int NewValuePlays() const { return _newValuePlays; }

 private:
  void PlayBodyAnimation(Body body);
  Animation* AnimationOf(Body body);
  static void Play(Animation& animation);
  static void Stop(Animation& animation);

  Animation _introAnimation;
  Animation _exitAnimation;
  Animation _breakAnimation;
  Animation _newComboValueAnimation;
  Body _current = Body::None;
  int _newValuePlays = 0;
};
