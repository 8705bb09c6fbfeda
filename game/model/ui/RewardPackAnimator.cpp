/*
 * Drives a gift box's skeleton and, through it, the reward that flies out. At most one sequence is
 * held in _animation: idle, highlight and outro each finish the previous one before building their
 * own. The highlight calls the reward widget at fixed points, start, two moves and end, and raises
 * OnHighlightCompleted when it is over. Init has to come before the others, since it loads the
 * skeleton data and sets the delay used by the idle loop.
 */
#include "game/model/ui/RewardPackAnimator.hpp"

#include "game/model/ui/RewardsWidgetView.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

std::span<const Engyn::EnumName> EngynEnumNames(RewardPackAnimator::GiftSkin*) {
  static const Engyn::EnumName names[] = {{"BlueBox", 0}, {"GreenBox", 1}, {"YellowBox", 2}};
  return names;
}

// Values outside the enum fall back to the blue box, so the result is never null.
const char* RewardPackAnimator::SkinName(GiftSkin skin) {
  switch (skin) {
    case GiftSkin::GreenBox:
      return "GreenBox";
    case GiftSkin::YellowBox:
      return "YellowBox";
    case GiftSkin::BlueBox:
    default:
      return "BlueBox";
  }
}

void RewardPackAnimator::Init(float delayMultiplier) {
  if (_giftSkeleton) {
    _giftSkeleton->SetSkeletonDataAsset(SkeletonDataPath);
    _giftSkeleton->SetInitialSkinName(SkinName(_giftSkin));
    // Run after the data asset and skin name are set, so that the skeleton is built from both.
    _giftSkeleton->Initialize(true);
  }
  _delayMultiplier = delayMultiplier;
}

void RewardPackAnimator::StopAnimation() {
  if (!_animation) return;
  // The member is emptied before Kill(true) completes the sequence: completion can raise
  // OnHighlightCompleted, and a listener that starts a new animation must not find or lose the old
  // one here.
  auto running = std::move(_animation);
  _animation = nullptr;
  running->Kill(true);
}

void RewardPackAnimator::PlayIdle() {
  StopAnimation();
  if (!_giftSkeleton) return;
  const float d = _giftSkeleton->AnimationDuration(IdleAnimation);
  auto seq = Engyn::tween::MakeSequence();
  // The wait scales with the animation's length. With d = 2 s and a multiplier of 0.5 it is 0.5 s;
  // the 4 s interval below then covers the bounce and a rest, giving a 4.5 s cycle.
  seq->AppendInterval(d * 0.5f * _delayMultiplier);
  Engyn::Ref<Engyn::SkeletonGraphic> gift = _giftSkeleton;
  seq->AppendCallback([gift] {
    if (gift) gift->SetAnimation(0, IdleAnimation, false);
  });
  seq->AppendInterval(2.f * d);
  // A sequence of no length cannot repeat: an idle animation of no length plays once.
  if (seq->Duration() > 0.f) seq->SetLoops(-1);
  seq->SetTarget(this);
  _animation = seq;
}

// Needs a gift skeleton, which it dereferences; both callers return early without one.
void RewardPackAnimator::AppendFadeOut(Engyn::tween::Sequence& seq) {
  Engyn::Ref<Engyn::SkeletonGraphic> gift = _giftSkeleton;
  seq.Append(Engyn::tween::Fade(*_giftSkeleton, 0.f, 0.2f));
  seq.AppendCallback([gift] {
    if (gift) gift->GetSceneObject().SetActive(false);
  });
}

void RewardPackAnimator::PlayHighlight() {
  StopAnimation();
  if (!_giftSkeleton) {
    // Raised at once when there is no box to open, so that whoever waits for the highlight still
    // goes on.
    OnHighlightCompleted.Raise();
    return;
  }
  Engyn::Ref<Engyn::SkeletonGraphic> gift = _giftSkeleton;
  Engyn::Ref<RewardsWidgetView> widget = _rewardsWidget;
  Engyn::Transform& box = GetSceneObject().GetTransform();
  Engyn::Transform& giftTransform = gift->GetSceneObject().GetTransform();

  // Timeline: the box moves and grows from 0.2 to 0.4 s, the opening animation starts at 0.4 s,
  // the reward appears at 0.9 s and its flight begins at 0.95 s. Without a widget, the fade runs
  // from 1.75 to 1.95 s.
  auto seq = Engyn::tween::MakeSequence();
  seq->AppendInterval(0.2f);
  auto move =
      Engyn::tween::Position(box, _openGiftPosition ? _openGiftPosition->Position() : box.Position(), 0.2f);
  move->SetEase(Engyn::Ease::InOutSine);
  seq->Append(move);
  seq->Join(Engyn::tween::LocalScale(giftTransform, giftTransform.LocalScale().x * 1.5f, 0.2f));
  seq->AppendCallback([gift] {
    if (gift) gift->SetAnimation(0, OpenAnimation, false);
  });
  seq->AppendInterval(0.5f);
  seq->AppendCallback([widget] {
    if (widget) widget->OnAnimationStart();
  });
  seq->AppendInterval(0.05f);
  if (widget) {
    seq->Append(widget->DoMoveToTop());
    seq->Join(widget->DoScaleToTop());
    seq->Append(widget->DoMoveToCenter());
    seq->Join(widget->DoScaleToCenter());
  } else {
    seq->AppendInterval(0.8f);
  }
  AppendFadeOut(*seq);
  seq->AppendCallback([widget] {
    if (widget) widget->OnAnimationEnd();
  });
  seq->OnComplete([this] { OnHighlightCompleted.Raise(); });
  seq->SetTarget(this);
  _animation = seq;
}

void RewardPackAnimator::PlayOutro() {
  StopAnimation();
  if (!_giftSkeleton) return;
  auto seq = Engyn::tween::MakeSequence();
  AppendFadeOut(*seq);
  seq->SetTarget(this);
  _animation = seq;
}

void RewardPackAnimator::Hide() {
  if (_rewardsWidget) _rewardsWidget->Hide();
  if (_giftSkeleton) _giftSkeleton->Clear();
}

void RewardPackAnimator::OnDestroy() {
  if (_animation) {
    // Unlike StopAnimation, this does not complete the sequence, so destroying a box announces no
    // finished highlight.
    _animation->Kill(false);
    _animation = nullptr;
  }
}
