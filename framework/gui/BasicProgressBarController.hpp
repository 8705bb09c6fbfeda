#pragma once
#include <string>
#include <utility>

#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::UIComponents {

// A progress bar on a slider with an optional message label; either may be missing.
class BasicProgressBarController : public Engyn::Behaviour {
  ENGYN_TYPE(BasicProgressBarController, (Engyn::Behaviour))
 public:
  bool UseText = true;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("UseText", UseText);
    v("_slider", _slider);
    v("_message", _message);
  }

  // The slider's value; 0 without a slider.
  float Percent() const { return _slider ? _slider->Value() : 0.f; }
  void SetPercent(float percent) {
    if (_slider) _slider->SetValue(percent);
  }
  // The label's text; empty and ignored unless the text is used and the label is there.
  const std::string& Message() const {
    static const std::string none;
    return UseText && _message ? _message->Text() : none;
  }
  void SetMessage(std::string message) {
    if (UseText && _message) _message->SetText(std::move(message));
  }

  // The parts the template wires, kept under their stored names "_slider" and "_message".
  const Engyn::Ref<Engyn::Slider>& ProgressSlider() const { return _slider; }
  void SetProgressSlider(Engyn::Ref<Engyn::Slider> slider) { _slider = std::move(slider); }
  const Engyn::Ref<Engyn::TextLabel>& MessageLabel() const { return _message; }
  void SetMessageLabel(Engyn::Ref<Engyn::TextLabel> label) { _message = std::move(label); }

 private:
  Engyn::Ref<Engyn::Slider> _slider;
  Engyn::Ref<Engyn::TextLabel> _message;
};

}  // namespace Lanternfold::UIComponents
