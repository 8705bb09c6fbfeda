#include "game/shell/ui/StarWidget.hpp"

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Transform.hpp"

void StarWidget::Init() {
  SetStarActive(false);
}

void StarWidget::SetStarActive(bool active) {
  _active = active;
  if (_emptyStar) _emptyStar->SetActive(!active);
  if (_fullStar) _fullStar->SetActive(active);
  if (!active || !_fullStar) return;
  Engyn::Transform& star = _fullStar->GetTransform();
  star.SetLocalScale({1.f, 1.f, 1.f});
  auto pop = Engyn::tween::MakeSequence();
  pop->Append(Engyn::tween::LocalScale(star, kFillScale, kFillDuration / 2));
  pop->Append(Engyn::tween::LocalScale(star, 1.f, kFillDuration / 2));
  pop->SetTarget(_fullStar.Get());
}
