#pragma once
#include <memory>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace Engyn::tween {
class Tween;
}

// Fades and scales the whole letter wheel in with the board's intro and out with its outro.
class LetterSelectorAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(LetterSelectorAnimator, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_wheelContainer", _wheelContainer);
  }

  // Shows the wheel and brings its group's alpha and its scale to 1 over the duration.
  void PlayIntroAnim(float duration);
  // Brings the group's alpha to 0 over the duration, then hides the wheel.
  void PlayOutAnim(float duration);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::SceneObject> _wheelContainer;
  Engyn::Ref<Engyn::CanvasGroup> _wheelCanvas;
  Engyn::Ref<Engyn::RectTransform> _wheelTransform;
  std::shared_ptr<Engyn::tween::Tween> _currentAnim;
};
