#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A notice at the end of an event level with one got-it button that closes it.
class LevelEndEventPopup : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(LevelEndEventPopup, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_gotItButton", _gotItButton);
  }

 protected:
  void OnLoad() override;

 private:
  Engyn::Ref<Engyn::Button> _gotItButton;
};
