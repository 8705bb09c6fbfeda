/*
 * Plays clips in either direction, shakes a transform with a tween sequence, and edits a colour or
 * position by reading it, changing a part and writing it back. The functions keep no state of
 * their own; a running shake lives in the tween engine.
 */
#include "game/shell/ui/UiEffects.hpp"

#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void UiEffects::PlayAnimation(const Engyn::Ref<Engyn::LegacyAnimation>& animation) {
  PlayAnimationCommon(animation, true);
}

void UiEffects::PlayAnimationBackwards(const Engyn::Ref<Engyn::LegacyAnimation>& animation) {
  PlayAnimationCommon(animation, false);
}

void UiEffects::PlayAnimationCommon(const Engyn::Ref<Engyn::LegacyAnimation>& animation, bool forward) {
  if (!animation || !animation->GetSceneObject().ActiveInHierarchy()) return;
  const auto& clip = animation->Clip();
  if (!clip) return;
  if (!animation->Play(clip->Name())) return;
  // The engine's Play starts a clip from 0, so the direction is set on the playing state.
  if (Engyn::AnimationState* state = animation->GetState(clip->Name())) {
    state->speed = forward ? 1.f : -1.f;
    // Backwards play has to begin at the clip's end, as from 0 there would be nothing left to
    // play.
    state->time = forward ? 0.f : state->length();
  }
}

void UiEffects::PlayShake(Engyn::Transform& transform, WordData::WordDirection wordDirection, float intensity,
                          float duration) {
  const bool alongX = wordDirection == WordData::WordDirection::HORIZONTAL;
  Engyn::Transform* t = &transform;
  auto get = [t, alongX] { return alongX ? t->Position().x : t->Position().y; };
  auto set = [t, alongX](const float& v) {
    // The position is read afresh at each update and one axis replaced, so movement along the
    // others during the shake is kept.
    Engyn::Vector3 p = t->Position();
    (alongX ? p.x : p.y) = v;
    t->SetPosition(p);
  };
  const float start = get();
  // The spans add up to 1 + 2 + 2 + 1 = 6 parts. From 3 with intensity 0.2 and duration 0.6, it
  // goes to 3.2 in 0.1, to 2.8 in 0.2, to 3.2 in 0.2 and back to 3 in 0.1. The targets are
  // absolute, so the last step lands on the starting value.
  const float d = duration / 6.f;
  auto seq = Engyn::tween::MakeSequence();
  for (auto [to, span] : {std::pair{start + intensity, d}, std::pair{start - intensity, 2 * d},
                          std::pair{start + intensity, 2 * d}, std::pair{start, d}}) {
    auto step = Engyn::tween::To(get, set, to, span);
    // The getter and setter hold a bare pointer, so each tween is tied to the transform it moves.
    step->SetTarget(&transform);
    seq->Append(step);
  }
  seq->SetTarget(&transform);
}

void UiEffects::SetAlpha(Engyn::Graphic& graphic, float alpha) {
  Engyn::Color c = graphic.GetColor();
  c.a = alpha;
  graphic.SetColor(c);
}

void UiEffects::DeltaUpdateLocalPosition(Engyn::Transform& transform, float deltaX, float deltaY,
                                         float deltaZ) {
  Engyn::Vector3 p = transform.LocalPosition();
  transform.SetLocalPosition({p.x + deltaX, p.y + deltaY, p.z + deltaZ});
}
