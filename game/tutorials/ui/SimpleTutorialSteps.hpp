/*
 * Declares four tutorial steps built on the hooks of TutorialStep: CustomInit sets a step up, and
 * a press or the level's end finishes it. Fields binds scene references and tuning values under
 * string keys, and Methods exposes the press handlers by name. References are tested before use,
 * so a step with one unset skips that part of its work. The press guards are cleared in
 * CustomInit, which lets a step run again.
 */
#pragma once
#include "game/tutorials/ui/GUITutorialElements.hpp"
#include "game/tutorials/ui/TutorialStep.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn {
class Image;
class SceneObject;
class Transform;
}  // namespace Engyn
class GUITutorialButton;

// A step that shows nothing: the back button hidden until the level ends, which completes it.
class EmptyTutorialStep : public TutorialStep {
  ENGYN_TYPE(EmptyTutorialStep, (TutorialStep))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  void OnWordValidated(WordValidationResult) override {}
  // The level's end is the only thing in this class that completes the step; validated words are
  // ignored.
  void OnLevelCompleted() override { TutorialStepCompleted(); }

 protected:
  void CustomInit() override { SetBackButtonActive(false); }
};

// An arrow pointing at one of the board's buttons, which is lifted above the overlay (through
// the overlay's tutorial button); the tap on it ends the step.
class SimpleArrowButtonClickTutorialStep : public TutorialStep {
  ENGYN_TYPE(SimpleArrowButtonClickTutorialStep, (TutorialStep))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_topArrowImage", _topArrowImage);
    v("_arrowMovement", _arrowMovement);
    v("_arrowDuration", _arrowDuration);
    v("_arrowAnimationDelay", _arrowAnimationDelay);
    v("_button", _button);
    v("_tutorialButton", _tutorialButton);
  }
  template <class M>
  static void Methods(M& m) {
    // Exposes the handler under a string name, so a lookup by name depends on this text and not on
    // the C++ identifier.
    m("ButtonClicked", &SimpleArrowButtonClickTutorialStep::ButtonClicked);
  }

  // Ends the step on the first call and ignores later ones until CustomInit runs again.
  void ButtonClicked();
  void OnWordValidated(WordValidationResult) override {}
  void OnLevelCompleted() override {}

  // Becomes true when the delayed animation starts and false again on the click, so on a first run
  // it is still false during the initial delay.
  bool ArrowAnimating() const { return _arrowAnimating; }
  const Engyn::Ref<Engyn::Image>& Arrow() const { return _topArrowImage; }
  const Engyn::Ref<Engyn::SceneObject>& Button() const { return _button; }

 protected:
  void CustomInit() override;

 private:
  Engyn::Routine AnimateArrowLater(float delay);

  Engyn::Ref<Engyn::Image> _topArrowImage;
  Engyn::Vector3 _arrowMovement{0.f, 1.f, 0.f};
  float _arrowDuration = 1.f;
  // Seconds between CustomInit and the arrow's first movement; the arrow is already visible
  // meanwhile.
  float _arrowAnimationDelay = 0.2f;
  // The board's button the arrow points at, and the overlay's element that lifts it.
  Engyn::Ref<Engyn::SceneObject> _button;
  Engyn::Ref<GUITutorialButton> _tutorialButton;
  bool _arrowAnimating = false;
  // Set by the first click and cleared by CustomInit; AnimateArrowLater reads it too, after its
  // wait.
  bool _done = false;
};

namespace Engyn {
class Button;
class CanvasGroup;
}  // namespace Engyn

// The hint and shuffle buttons together: both lifted above the overlay with an arrow each; the
// overlay's press ends it.
class HintAndShuffleTutorialStep : public TutorialStep {
  ENGYN_TYPE(HintAndShuffleTutorialStep, (TutorialStep))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_hintButton", _hintButton);
    v("_shuffleButton", _shuffleButton);
    v("_hintTutorialButton", _hintTutorialButton);
    v("_shuffleTutorialButton", _shuffleTutorialButton);
    v("_background", _background);
    v("_messageGroup", _messageGroup);
    v("_gameBlocker", _gameBlocker);
    v("_lefArrow", _lefArrow);
    v("_rightArrow", _rightArrow);
    v("_animationVector", _animationVector);
    v("_duration", _duration);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnButtonPressed", &HintAndShuffleTutorialStep::OnButtonPressed);
  }

  // Stops the arrows and starts the fades; completion follows from AfterFade, normally after this
  // has returned.
  void OnButtonPressed();
  void OnWordValidated(WordValidationResult) override {}
  // Brings back the back button that CustomInit hid; OnButtonPressed and AfterFade don't touch it
  // themselves.
  void OnLevelCompleted() override { SetBackButtonActive(true); }

 protected:
  void CustomInit() override;

 private:
  void AfterFade();

  Engyn::Ref<Engyn::Button> _hintButton;
  Engyn::Ref<Engyn::Button> _shuffleButton;
  Engyn::Ref<GUITutorialButton> _hintTutorialButton;
  Engyn::Ref<GUITutorialButton> _shuffleTutorialButton;
  // Fades alongside the message, but the end of its fade triggers nothing.
  Engyn::Ref<Engyn::CanvasGroup> _background;
  Engyn::Ref<Engyn::CanvasGroup> _messageGroup;
  Engyn::Ref<Engyn::SceneObject> _gameBlocker;
  Engyn::Ref<Engyn::Image> _lefArrow;
  Engyn::Ref<Engyn::Image> _rightArrow;
  // Used for both arrows, as is _duration, so they move alike.
  Engyn::Vector3 _animationVector{0.f, 1.f, 0.f};
  float _duration = 1.f;
  // Stays set through the fade, so a press in that time can't start a second ending.
  bool _pressed = false;
};

// The remaining tries: an arrow over the overlay until it is pressed.
class RemainingTriesTutorialStep : public TutorialStep {
  ENGYN_TYPE(RemainingTriesTutorialStep, (TutorialStep))
 public:
  // Alpha on a scale of 0 to 1: 100 of 255 is about 0.39.
  static constexpr float kBlockingAlpha = 100.f / 255.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_background", _background);
    v("_messageGroup", _messageGroup);
    v("_gameBlocker", _gameBlocker);
    v("_blockingImage", _blockingImage);
    v("_arrow", _arrow);
    v("_animationVector", _animationVector);
    v("_duration", _duration);
    v("_buttonParent", _buttonParent);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnPress", &RemainingTriesTutorialStep::OnPress);
  }

  void OnPress();
  void OnWordValidated(WordValidationResult) override {}
  // Neither a validated word nor the level's end completes this step; the press does, through
  // AfterFade.
  void OnLevelCompleted() override {}

 protected:
  void CustomInit() override;

 private:
  void AfterFade();

  Engyn::Ref<Engyn::CanvasGroup> _background;
  Engyn::Ref<Engyn::CanvasGroup> _messageGroup;
  Engyn::Ref<Engyn::SceneObject> _gameBlocker;
  // Hidden by AfterFade, which also gives it kBlockingAlpha and makes it a raycast target for when
  // it is next shown.
  Engyn::Ref<Engyn::Image> _blockingImage;
  Engyn::Ref<Engyn::Image> _arrow;
  Engyn::Vector3 _animationVector{0.f, 1.f, 0.f};
  float _duration = 1.f;
  Engyn::Ref<Engyn::Transform> _buttonParent;
  // Lets one press per CustomInit start the fades.
  bool _pressed = false;
};
