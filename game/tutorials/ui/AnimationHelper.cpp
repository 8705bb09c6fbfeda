#include "game/tutorials/ui/AnimationHelper.hpp"

#include <string>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {
std::string ArrowId(const Engyn::Image& image) {
  return std::string("AnimationArrow#") + std::to_string(image.GetInstanceID());
}
}  // namespace

void AnimationHelper::AnimationArrow(Engyn::Image& image, const Engyn::Vector3& translation, float duration,
                                     bool localTranslation) {
  StopArrowAnimation(image);
  Engyn::Transform& transform = image.GetTransform();
  const float half = duration / 2.f;
  std::shared_ptr<Engyn::tween::Tweener<Engyn::Vector3>> move =
      localTranslation ? Engyn::tween::LocalPosition(transform, transform.LocalPosition() + translation, half)
                       : Engyn::tween::Position(transform, transform.Position() + translation, half);
  move->SetEase(Engyn::Ease::InOutSine).SetLoops(-1, Engyn::tween::LoopType::Yoyo).SetId(ArrowId(image));
  move->SetTarget(&transform);
}

void AnimationHelper::StopArrowAnimation(Engyn::Image& image) {
  const auto id = ArrowId(image);
  Engyn::tween::Rewind(Engyn::tween::TweenId(id));
  Engyn::tween::Kill(Engyn::tween::TweenId(id));
}
