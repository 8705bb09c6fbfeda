#pragma once
#include "framework/gui/UIViewController.hpp"

// The one-button acknowledge popup the board's tutorials show.
class GotItPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GotItPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};
