#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class MainMenuController;

// The title screen's daily-goal button. Daily goals have no popup of their own yet: the button
// opens nothing and shows no toast.
class DailyGoalButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(DailyGoalButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Init(MainMenuController& title);
  // The opened popup, or none.
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> ShowDailyGoalPopup(bool isAutoOpen);
  void ShowToastMessage();

  int Inits() const { return _inits; }
  int PopupRequests() const { return _popupRequests; }
  int Toasts() const { return _toasts; }

 private:
  int _inits = 0;
  int _popupRequests = 0;
  int _toasts = 0;
};
