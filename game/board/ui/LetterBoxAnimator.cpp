/*
 * Plays a letter's reaction to a checked word and to the board's victory. Init subscribes to both
 * events and builds two reusable sequences, a twist for an invalid word and a swell for an
 * accepted one; the victory sequence is made anew each time. All three go through _currentAnim,
 * and whatever is running is stopped before the next takes its place. That matters because they
 * write the same rotation and scale.
 */
#include "game/board/ui/LetterBoxAnimator.hpp"

#include <algorithm>
#include <cmath>

#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
// Turning auto-kill off lets the sequence survive its end, so PlayAnimation can restart it for
// each word; the pause keeps it still until then.
Engyn::tween::SequencePtr Kept(const Engyn::tween::TweenPtr& punch, const char* id,
                               const Engyn::EngineObject* target) {
  auto sequence = Engyn::tween::MakeSequence();
  sequence->Append(punch);
  sequence->SetId(id);
  sequence->SetTarget(target);
  sequence->SetAutoKill(false);
  sequence->Pause();
  return sequence;
}
}  // namespace

void LetterBoxAnimator::Init(Engyn::Ref<LetterBox> letterController, BaseBoardController* boardController) {
  _letterController = std::move(letterController);
  _boardController = boardController;
  // Dropped first, so a repeated Init does not leave the letter listening to an earlier board,
  // even when the new one is null or lacks a manager.
  _wordValidated.Reset();
  _victory.Reset();
  if (_boardController && _boardController->Reveal.WordValidationManager())
    _wordValidated = _boardController->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
        Engyn::Action<Result, bool, const std::string&>::Bind(this, &LetterBoxAnimator::OnWordValidated));
  if (_boardController && _boardController->BaseBoardAnimationManager())
    _victory = _boardController->BaseBoardAnimationManager()->OnVictorySequenceStart().Subscribe(
        Engyn::Action<float>::Bind(this, &LetterBoxAnimator::OnBoardVictory));
  // The reactions depend on this letter's transform and not on the board, so a later Init reuses
  // them.
  if (!_validWordAnim) BuildReactions();
}

void LetterBoxAnimator::BuildReactions() {
  Engyn::Transform& t = GetTransform();
  _invalidWordAnim =
      Kept(Engyn::tween::PunchRotation(t, _invalidFeedbackForce, _kFeedbackAnimDuration, 10, 1.f),
           "LetterInvalidWordAnim", this);
  _validWordAnim = Kept(Engyn::tween::PunchScale(t, _validFeedbackForce, _kFeedbackAnimDuration, 0, 0.f),
                        "LetterValidWordAnim", this);
}

void LetterBoxAnimator::Rest() {
  GetTransform().SetLocalRotation(Engyn::Quaternion::identity());
  GetTransform().SetLocalScale(Engyn::Vector3::one());
}

void LetterBoxAnimator::StopCurrentAnimation() {
  if (!_currentAnim) return;
  if (_currentAnim->IsActive()) {
    _currentAnim->Rewind();
    // Sets the exact rest pose, so the next punch does not start from a leftover turn or scale.
    Rest();
  }
  // The two kept sequences must survive for the next word; a victory sequence has no other owner
  // and is killed.
  if (_currentAnim != _validWordAnim && _currentAnim != _invalidWordAnim) _currentAnim->Kill();
  _currentAnim.reset();
}

void LetterBoxAnimator::PlayAnimation(const std::shared_ptr<Engyn::tween::Sequence>& animationToPlay) {
  StopCurrentAnimation();
  _currentAnim = animationToPlay;
  if (_currentAnim) _currentAnim->Restart();
}

void LetterBoxAnimator::PlayValidWordAnimation() {
  PlayAnimation(_validWordAnim);
}

void LetterBoxAnimator::PlayInvalidWordAnimation() {
  PlayAnimation(_invalidWordAnim);
}

void LetterBoxAnimator::PlayVictoryAnimation(float animDuration) {
  StopCurrentAnimation();
  // Each loop lasts 0.5 s, hence two per second, rounded down: 1.7 s gives 3 loops, and 0.2 s
  // still gives 1.
  const int loops = std::max(1, static_cast<int>(std::floor(2.f * animDuration)));
  auto sequence = Engyn::tween::MakeSequence();
  sequence->Append(
      Engyn::tween::PunchScale(GetTransform(), _validFeedbackForce, _kFeedbackAnimDuration, 0, 0.f));
  sequence->SetLoops(loops);
  sequence->SetId("LetterVictoryAnimation");
  sequence->SetTarget(this);
  _currentAnim = sequence;
}

void LetterBoxAnimator::OnWordValidated(Result result, bool, const std::string&) {
  // The mark is read when the event arrives, so letters must still be selected at that moment to
  // react.
  if (!_letterController || !_letterController->IsSelected()) return;
  switch (result) {
    case Result::Invalid:
      PlayInvalidWordAnimation();
      break;
    case Result::InBoard:
    case Result::InBonus:
    case Result::BlockedWord:
      PlayValidWordAnimation();
      break;
    default:
      break;
  }
}

void LetterBoxAnimator::OnBoardVictory(float animDuration) {
  PlayVictoryAnimation(animDuration);
}

void LetterBoxAnimator::OnDestroy() {
  _wordValidated.Reset();
  _victory.Reset();
  // Only a victory sequence is killed here; the kept pair follows below, each once.
  if (_currentAnim && _currentAnim != _validWordAnim && _currentAnim != _invalidWordAnim)
    _currentAnim->Kill();
  if (_validWordAnim) _validWordAnim->Kill();
  if (_invalidWordAnim) _invalidWordAnim->Kill();
  _currentAnim.reset();
  _validWordAnim.reset();
  _invalidWordAnim.reset();
}
