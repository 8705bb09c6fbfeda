#pragma once
#include <cstdint>

#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Alert {

// One button of the in-game alert: a click raises Clicked with the button's position.
class EngynAlertViewButton : public Engyn::Behaviour {
  ENGYN_TYPE(EngynAlertViewButton, (Engyn::Behaviour))
 public:
  using EngynAlertViewButtonClicked = Engyn::Event<int32_t>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Label", Label);
    v("button", button);
  }

  Engyn::Ref<Engyn::TextLabel> Label;
  int32_t Position = 0;
  Engyn::Ref<Engyn::Button> button;

  EngynAlertViewButtonClicked& Clicked() { return _clicked; }

 protected:
  // Listens from the first frame on.
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClick();

  EngynAlertViewButtonClicked _clicked;
  bool _listening = false;
};

}  // namespace Lanternfold::Alert
