#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// A popup whose closing can be switched off (the tutorials keep one open so).
class BlockableClosePopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(BlockableClosePopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_closeActive", _closeActive);
    v("_closeObject", _closeObject);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &BlockableClosePopupController::Close);
  }

  // Stores the flag and shows or hides the close button.
  void SetCloseActive(bool active);
  bool CloseActive() const { return _closeActive; }
  // Closes only while closing is on, for the close button and the back key alike.
  void Close() override;

 private:
  bool _closeActive = true;
  Engyn::Ref<Engyn::SceneObject> _closeObject;
};
