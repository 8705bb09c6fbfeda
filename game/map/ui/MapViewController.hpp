#pragma once
#include "framework/gui/UIViewController.hpp"

// The saga map screen, as far as other screens ask it for something.
class MapViewController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MapViewController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  // Reloads the map cells and centres the map on the current level.
  virtual void ReloadData() {}
};
