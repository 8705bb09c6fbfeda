/*
 * Scales the button to nothing and reports the end through the callback, which is called unchecked
 * on both paths and so must not be empty.
 */
#include "game/shell/ui/CollectButtonShrink.hpp"

#include <utility>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ShrinkCollectButton(const Engyn::Ref<Engyn::Button>& button, float duration,
                         std::function<void()> done) {
  if (!button || !button->GetSceneObject().ActiveInHierarchy()) {
    done();
    return;
  }
  auto shrink = Engyn::tween::LocalScale(button->GetTransform(), 0.f, duration);
  shrink->SetEase(Engyn::Ease::InOutSine);
  // The end reason is ignored.
  shrink->SetOwnerHook([done = std::move(done)](Engyn::tween::EndReason) { done(); });
}
