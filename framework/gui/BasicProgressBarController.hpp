#pragma once
#include <string>

#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::GUIControl {

// A progress bar with an optional text. Until the UI widgets exist it keeps the value and the
// text itself; `HasSlider` and `HasText` stand for the widgets being set on the template.
class BasicProgressBarController : public Engyn::Behaviour {
  ENGYN_TYPE(BasicProgressBarController, (Engyn::Behaviour))
 public:
  bool UseText = true;
  bool HasSlider = true;
  bool HasText = true;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("UseText", UseText);
    v("HasSlider", HasSlider);
    v("HasText", HasText);
  }

  // 0 and ignored without a slider.
  float Percent() const { return HasSlider ? _percent : 0.f; }
  void SetPercent(float percent) {
    if (HasSlider) _percent = percent;
  }
  // Empty and ignored unless the text is used and present.
  const std::string& Message() const {
    static const std::string none;
    return UseText && HasText ? _message : none;
  }
  void SetMessage(std::string message) {
    if (UseText && HasText) _message = std::move(message);
  }

 private:
  float _percent = 0.f;
  std::string _message;
};

}  // namespace Lanternfold::GUIControl
