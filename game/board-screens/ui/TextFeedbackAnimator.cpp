/*
 * Awake builds both fades paused on one canvas group, adding the group if the object has none.
 * Each play call pauses the opposite fade before restarting its own, so the two do not drive the
 * same alpha together.
 */
#include "game/board-screens/ui/TextFeedbackAnimator.hpp"

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
std::shared_ptr<Engyn::tween::Tween> MakeFade(Engyn::CanvasGroup& group, float from, float to,
                                              float duration) {
  Engyn::Ref<Engyn::CanvasGroup> target(&group);
  auto fade = Engyn::tween::To([from] { return from; },
                               [target](const float& alpha) {
                                 if (target) target->SetAlpha(alpha);
                               },
                               to, duration);
  fade->SetTarget(&group).SetAutoKill(false).Pause();
  return fade;
}
}  // namespace

void TextFeedbackAnimator::Awake() {
  _myCanvasGroup = GetComponent<Engyn::CanvasGroup>();
  if (!_myCanvasGroup) _myCanvasGroup = GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  _fadeInAnimation = MakeFade(*_myCanvasGroup, 0.f, 1.f, _kInOutAnimDuration);
  _fadeOutAnimation = MakeFade(*_myCanvasGroup, 1.f, 0.f, _kInOutAnimDuration);
}

void TextFeedbackAnimator::PlayInAnim() {
  // Both fades are made together, so testing one covers the other.
  if (!_fadeInAnimation) return;
  _fadeOutAnimation->Pause();
  _fadeInAnimation->Restart();
}

void TextFeedbackAnimator::PlayOuAnim() {
  if (!_fadeOutAnimation) return;
  _fadeInAnimation->Pause();
  _fadeOutAnimation->Restart();
}

void TextFeedbackAnimator::OnDestroy() {
  if (_fadeInAnimation) _fadeInAnimation->Kill();
  if (_fadeOutAnimation) _fadeOutAnimation->Kill();
  _fadeInAnimation.reset();
  _fadeOutAnimation.reset();
}
