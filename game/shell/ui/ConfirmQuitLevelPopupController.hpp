#pragma once
#include <functional>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Asks before a level is left at the cost of a life. The opener sets what confirming does;
// closing by the close button runs nothing.
class ConfirmQuitLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ConfirmQuitLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "ConfirmQuitLevelPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnConfirm", &ConfirmQuitLevelPopupController::OnConfirm);
    m("Close", &ConfirmQuitLevelPopupController::Close);
  }

  // None when the resource is missing.
  static Engyn::Ref<ConfirmQuitLevelPopupController> LoadTemplate();

  // Runs `ConfirmAction` (when set), plays "btn_main", closes.
  void OnConfirm();
  // Chains `action` after what is set already.
  void AddConfirmAction(std::function<void()> action);

  std::function<void()> ConfirmAction;
};
