/*
 * A scene component that gets its fade groups and wheel animator from described fields or from
 * code, and reports the end of the intro through an event that others subscribe to.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace Engyn::tween {
class Sequence;
}
class LetterSelectorAnimator;

// Fades the board's surroundings in and out and plays the letter wheel's entry and exit.
class BoardAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(BoardAnimator, (Engyn::Behaviour))
 public:
  // Shared by the wheel, the fades and the intro timer; changing it moves the event along with the
  // animations.
  static constexpr float _kInOutAnimDuration = 0.5f;
  static constexpr const char* kIntroCompleteId = "LevelIntroCompleteTrigger";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_fadeElements", _fadeElements);
    v("_letterSelectorAnimator", _letterSelectorAnimator);
  }

  // The wheel's entry, the surroundings to full opacity, then OnLevelIntroComplete.
  void PlayLevelAppearAnimation();
  void PlayLevelDisappearAnimation();

  Engyn::Event<>& OnLevelIntroComplete() { return _onLevelIntroComplete; }
  // Handed out for changing in place; empty references in it are skipped when fading.
  std::vector<Engyn::Ref<Engyn::CanvasGroup>>& FadeElements() { return _fadeElements; }
  void SetLetterSelectorAnimator(Engyn::Ref<LetterSelectorAnimator> animator) {
    _letterSelectorAnimator = std::move(animator);
  }

 protected:
  void OnDestroy() override;

 private:
  void Fade(float to);

  std::vector<Engyn::Ref<Engyn::CanvasGroup>> _fadeElements;
  Engyn::Ref<LetterSelectorAnimator> _letterSelectorAnimator;
  // The pending intro timer, kept so that a new entry or destruction can kill it.
  std::shared_ptr<Engyn::tween::Sequence> _introTrigger;
  Engyn::Event<> _onLevelIntroComplete;
};
