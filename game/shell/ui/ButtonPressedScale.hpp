#pragma once
#include <memory>
#include <vector>

#include "game/shell/ui/ButtonPressListener.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn::tween {
class Tween;
}

// Shrinks its own rectangle while the button is held, and hides the particle effects below it
// meanwhile.
class ButtonPressedScale : public ButtonPressListener {
  ENGYN_TYPE(ButtonPressedScale, (ButtonPressListener))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("scaleRatio", scaleRatio);
    v("scaleTime", scaleTime);
  }

  float scaleRatio = 0.95f;
  float scaleTime = 0.3f;

  void OnButtonPressed() override;
  void OnButtonReleased() override;

 protected:
  void Start() override;
  // Back to full size and the effects shown again at once, without a tween.
  void CancelPress() override;

 private:
  void ScaleTo(float scale);
  void ShowHiddenParticles();

  Engyn::Ref<Engyn::RectTransform> _rectTransform;
  std::shared_ptr<Engyn::tween::Tween> _scaleTween;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _hiddenParticles;
};
