#pragma once
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/store/ui/TimedOfferPopup.hpp"

namespace Mossglyphs::Testing {

// The timed offer's own popup may come up first over the screen a run waits for: put it away, as a
// player would. True while one was on top.
inline bool CloseOfferPopupOnTop() {
  auto stack = Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  auto top = stack ? stack->Top() : nullptr;
  if (!top || !top->Controller ||
      !top->Controller->GetSceneObject().GetComponentInChildren<TimedOfferPopup>(true))
    return false;
  if (top->Controller->State() == Lanternfold::GUIControl::UIViewController::ViewState::Shown)
    top->Controller->Close();
  return true;
}

}  // namespace Mossglyphs::Testing
