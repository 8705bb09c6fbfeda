#include "framework/gui/FadeAnimation.hpp"

#include <algorithm>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::GUIControl {

void FadeAnimation::Load(Engyn::SceneObject& object) {
  _canvasGroup = object.GetComponent<Engyn::CanvasGroup>();
  if (!_canvasGroup) throw Engyn::MissingComponentError(MissingText);
}

Engyn::Routine FadeAnimation::Animate() {
  if (!_canvasGroup) co_return;
  _canvasGroup->SetAlpha(_initialAlpha);
  // Without a positive duration, elapsed / duration is no fraction (and at a time scale of 0
  // the loop below would never end): show the end at once.
  if (!(_duration > 0.f)) {
    _canvasGroup->SetAlpha(_finalAlpha);
    co_yield nullptr;
    co_return;
  }
  float elapsed = 0.f;
  while (elapsed <= _duration) {
    elapsed += Engyn::Time::deltaTime();
    const float t = std::clamp(elapsed / _duration, 0.f, 1.f);
    if (!_canvasGroup) co_return;
    _canvasGroup->SetAlpha(_initialAlpha + (_finalAlpha - _initialAlpha) * t);
    co_yield nullptr;
  }
}

std::shared_ptr<UIViewAnimation> FadeAnimationFactory::Create() {
  return std::make_shared<FadeAnimation>(Duration, InitialAlpha, FinalAlpha);
}

}  // namespace Lanternfold::GUIControl
