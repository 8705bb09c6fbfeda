/*
 * Runs three tutorial overlays on one pattern: CustomInit shows the overlay and sets its arrows
 * going, a press ends it, and a flag makes further presses do nothing. The arrow step finishes
 * inside the press itself. The other two fade out first, and their AfterFade, called when the
 * message's fade ends, lifts the blocker and reports the end. Board buttons are handed to the
 * overlay's tutorial buttons by hierarchy path, which PathOf builds.
 */
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"

#include <string>

#include "game/shell/ui/SoundPlayer.hpp"
#include "game/tutorials/ui/AnimationHelper.hpp"
#include "game/tutorials/ui/GUITutorialElements.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {
// Joins the names from the root down to the object, with no leading slash: for Hint under Bar
// under Canvas the path grows from Hint to Bar/Hint to Canvas/Bar/Hint. An object without a parent
// gives just its own name.
std::string PathOf(const Engyn::SceneObject& object) {
  std::string path = object.Name();
  for (Engyn::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
    path = t->GetSceneObject().Name() + "/" + path;
  return path;
}
}  // namespace

void SimpleArrowButtonClickTutorialStep::CustomInit() {
  _done = false;
  GetSceneObject().SetActive(true);
  SetTopBarActive(false);
  if (_topArrowImage) _topArrowImage->GetSceneObject().SetActive(true);
  if (_tutorialButton && _button) {
    // The button stays where it is on the screen, above the overlay.
    GUITutorialButton::Data data;
    data.ObjectName = PathOf(*_button);
    data.WorldPositionStays = true;
    // The callback may outlive the step, so it holds the step weakly and does nothing once the
    // step is gone.
    Engyn::WeakRef<SimpleArrowButtonClickTutorialStep> self(
        Engyn::Ref<SimpleArrowButtonClickTutorialStep>(this));
    _tutorialButton->Init(data, [self] {
      if (auto step = self.Lock()) step->ButtonClicked();
    });
  }
  RunWhileBoardAlive(AnimateArrowLater(_arrowAnimationDelay));
}

Engyn::Routine SimpleArrowButtonClickTutorialStep::AnimateArrowLater(float delay) {
  auto wait = Engyn::WaitForSeconds{delay};
  co_yield wait;
  // A tap during the delay has already set _done; without this test the arrow would start moving
  // after the step had ended.
  if (_done || !_topArrowImage) co_return;
  AnimationHelper::AnimationArrow(*_topArrowImage, _arrowMovement, _arrowDuration, false);
  _arrowAnimating = true;
}

// Reached both from the tutorial button's callback and by name through Methods, so _done lets only
// the first call through to completion.
void SimpleArrowButtonClickTutorialStep::ButtonClicked() {
  if (_done) return;
  _done = true;
  if (_topArrowImage) AnimationHelper::StopArrowAnimation(*_topArrowImage);
  _arrowAnimating = false;
  // A tap on the overlay itself leaves the board's button lifted: it goes home first.
  if (_tutorialButton) _tutorialButton->PutBack();
  GetSceneObject().SetActive(false);
  SetTopBarActive(true);
  TutorialStepCompleted();
}

namespace {
constexpr float kFadeDuration = 0.3f;

void SetActive(const auto& ref, bool active) {
  if (ref) ref->GetSceneObject().SetActive(active);
}

// Fades the group to 0; `then` when the message's fade ends (at once without a group).
template <class Step>
void FadeOut(const Engyn::Ref<Engyn::CanvasGroup>& group, Step* step, void (Step::*then)()) {
  // Without a group there is no fade to wait for, so the follow-up runs before FadeOut returns.
  if (!group) {
    if (then) (step->*then)();
    return;
  }
  auto fade = Engyn::tween::Fade(*group, 0.f, kFadeDuration);
  fade->SetTarget(&group->GetSceneObject());
  if (then) {
    // The member pointer is called through a weak handle, so a step destroyed during the 0.3 s
    // fade is left alone.
    Engyn::WeakRef<Step> self{Engyn::Ref<Step>(step)};
    fade->OnComplete([self, then] {
      if (auto s = self.Lock()) (s.Get()->*then)();
    });
  }
}
}  // namespace

void HintAndShuffleTutorialStep::CustomInit() {
  _pressed = false;
  GetSceneObject().SetActive(true);
  // Makes the board's button visible but not interactable, then hands it to the overlay with an
  // empty callback: the press that ends the step arrives through OnButtonPressed instead. A
  // missing tutorial button leaves the board's button disabled where it is; a missing board button
  // skips everything.
  auto lift = [](const Engyn::Ref<Engyn::Button>& button,
                 const Engyn::Ref<GUITutorialButton>& tutorialButton) {
    if (!button) return;
    button->GetSceneObject().SetActive(true);
    button->SetInteractable(false);
    if (!tutorialButton) return;
    GUITutorialButton::Data data;
    data.ObjectName = PathOf(button->GetSceneObject());
    data.WorldPositionStays = true;
    tutorialButton->Init(data, [] {});
  };
  lift(_hintButton, _hintTutorialButton);
  lift(_shuffleButton, _shuffleTutorialButton);
  if (_gameBlocker) _gameBlocker->SetActive(true);
  for (const auto& arrow : {_lefArrow, _rightArrow}) {
    if (!arrow) continue;
    arrow->GetSceneObject().SetActive(true);
    AnimationHelper::AnimationArrow(*arrow, _animationVector, _duration, false);
  }
  SetBackButtonActive(false);
}

void HintAndShuffleTutorialStep::OnButtonPressed() {
  if (_pressed) return;
  _pressed = true;
  SoundPlayer::Play("btn_close");
  for (const auto& arrow : {_lefArrow, _rightArrow}) {
    if (!arrow) continue;
    arrow->GetSceneObject().SetActive(false);
    AnimationHelper::StopArrowAnimation(*arrow);
  }
  // A null follow-up gives the compiler nothing to deduce Step from, hence the explicit argument.
  // Only the message's fade leads on to AfterFade, so the step ends once.
  FadeOut<HintAndShuffleTutorialStep>(_background, this, nullptr);
  FadeOut(_messageGroup, this, &HintAndShuffleTutorialStep::AfterFade);
}

// Runs when the 0.3 s fade ends, or within the press when there is no message group. Until then
// _gameBlocker stays active and both buttons stay non-interactable.
void HintAndShuffleTutorialStep::AfterFade() {
  if (_messageGroup) _messageGroup->GetSceneObject().SetActive(false);
  if (_gameBlocker) _gameBlocker->SetActive(false);
  if (_hintButton) _hintButton->SetInteractable(true);
  if (_hintTutorialButton) _hintTutorialButton->OnFinishStep();
  if (_shuffleButton) _shuffleButton->SetInteractable(true);
  if (_shuffleTutorialButton) _shuffleTutorialButton->OnFinishStep();
  TutorialStepCompleted();
  SoundPlayer::Play("btn_main");
}

void RemainingTriesTutorialStep::CustomInit() {
  _pressed = false;
  GetSceneObject().SetActive(true);
  if (_gameBlocker) _gameBlocker->SetActive(true);
  if (_arrow) {
    _arrow->GetSceneObject().SetActive(true);
    AnimationHelper::AnimationArrow(*_arrow, _animationVector, _duration, false);
  }
}

// The arrow goes at once, while the ending waits for the message's fade. A second press during
// that fade returns at the flag, so AfterFade isn't scheduled twice.
void RemainingTriesTutorialStep::OnPress() {
  if (_pressed) return;
  _pressed = true;
  if (_arrow) {
    _arrow->GetSceneObject().SetActive(false);
    AnimationHelper::StopArrowAnimation(*_arrow);
  }
  FadeOut<RemainingTriesTutorialStep>(_background, this, nullptr);
  FadeOut(_messageGroup, this, &RemainingTriesTutorialStep::AfterFade);
}

void RemainingTriesTutorialStep::AfterFade() {
  if (_messageGroup) _messageGroup->GetSceneObject().SetActive(false);
  if (_gameBlocker) _gameBlocker->SetActive(false);
  if (_blockingImage) {
    _blockingImage->GetSceneObject().SetActive(false);
    // The image is already hidden, so this prepares its next activation. Only the alpha changes;
    // red, green and blue are read back and kept.
    Engyn::Color color = _blockingImage->GetColor();
    color.a = kBlockingAlpha;
    _blockingImage->SetColor(color);
    _blockingImage->SetRaycastTarget(true);
  }
  // Ends through CallOnComplete, where the two steps above call TutorialStepCompleted.
  CallOnComplete();
}
