#pragma once
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"

// For tests: an offer handler that displays while told so, pushing a copy of the given store
// popup template on the given stack (without hiding what is below).
class FakeOfferPopupUIHandler : public OfferPopupUIHandler {
  ENGYN_TYPE(FakeOfferPopupUIHandler, (OfferPopupUIHandler))
 public:
  bool CanDisplayPopup() override { return CanDisplay; }
  Engyn::Ref<StorePopupController> DisplayPopup(ShopOpeningSource source) override {
    if (!CanDisplay || !Stack) return {};
    ++Displays;
    return UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
        *Stack, PopupTemplate, [source](StorePopupController& p) { p.Init(source); }, false);
  }

  bool CanDisplay = false;
  int Displays = 0;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> Stack;
  Engyn::Ref<StorePopupController> PopupTemplate;
};
