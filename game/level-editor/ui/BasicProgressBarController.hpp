#pragma once
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace LevelEditor {

// The progress of the editor's long passes: a slider and "{0} of {1}".
class BasicProgressBarController : public Engyn::Behaviour {
  ENGYN_TYPE(BasicProgressBarController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_message", _message);
    v("_slider", _slider);
  }

  void SetMinMaxValues(float minValue, float maxValue);
  void SetValue(float value);

 private:
  Engyn::Ref<Engyn::TextLabel> _message;
  Engyn::Ref<Engyn::Slider> _slider;
};

}  // namespace LevelEditor
