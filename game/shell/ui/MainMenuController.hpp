#pragma once
#include "framework/gui/UIViewController.hpp"

// The title screen, the first screen the loading screen pushes; for now its background only.
class MainMenuController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MainMenuController, (Lanternfold::GUIControl::UIViewController))
 public:
  void OnLoad() override;
};
