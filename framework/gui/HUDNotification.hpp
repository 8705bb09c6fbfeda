#pragma once
#include <string>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class CanvasGroup;
class TextLabel;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

// One HUD notice: fades in, stays, fades out, then reports that it has finished.
class HUDNotification : public Engyn::Behaviour {
  ENGYN_TYPE(HUDNotification, (Engyn::Behaviour))
 public:
  static constexpr float FadeInTime = 0.3f;
  static constexpr float FadeOutTime = 0.3f;

  Engyn::Event<HUDNotification&> Finished;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Show(const std::string& text, const Engyn::Color& color, float duration);
  // Alpha 0, then Finished.
  void Hide();

  // The first text label of the notice (inactive ones included) and its canvas group; none
  // when the template has no such part.
  Engyn::Ref<Engyn::TextLabel> Text();
  Engyn::Ref<Engyn::CanvasGroup> Group();
  float RemainingTime() const { return _remainingTime; }

 protected:
  void Update() override;

 private:
  void SetAlpha(float alpha);

  Engyn::Ref<Engyn::TextLabel> _text;
  Engyn::Ref<Engyn::CanvasGroup> _canvasGroup;
  bool _partsFound = false;
  float _remainingTime = 0.f;
  float _totalTime = 0.f;
};

}  // namespace Lanternfold::GUIControl
