#pragma once
#include "framework/gui/UIViewController.hpp"

// The duel's result popup, a template the board configuration carries for the duel's end-level
// handler.
class MultiplayerEndLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MultiplayerEndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};
