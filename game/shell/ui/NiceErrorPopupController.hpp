/*
 * Declares a confirmation popup whose texts are fixed to a connection error. SpawnPopup puts it on
 * screen and Init then gives it its texts and callbacks, returning the popup itself so calls can
 * be chained.
 */
#pragma once
#include <functional>

#include "framework/base/Error.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The confirmation popup with the ready-made connection-error text.
class NiceErrorPopupController : public ConfirmationPopupController {
  ENGYN_TYPE(NiceErrorPopupController, (ConfirmationPopupController))
 public:
  // The resource name LoadTemplate looks up, so it must match the template's name.
  static constexpr const char* TemplateName = "NiceErrorPopup";
  static constexpr const char* kTitleTid = "connection_error_title";
  static constexpr const char* kDescriptionTid = "connection_error_desc";
  static constexpr const char* kButtonTid = "connection_error_button";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_buttonExtraInfo", _buttonExtraInfo);
    v("_debugLabel", _debugLabel);
    v("_debugObject", _debugObject);
  }
  template <class M>
  static void Methods(M& m) {
    // Registered under its name, so it can be found by a caller that has just the string.
    m("ToggleDebugInfo", &NiceErrorPopupController::ToggleDebugInfo);
  }

  static Engyn::Ref<NiceErrorPopupController> LoadTemplate();
  // Sets neither texts nor callbacks: Init has to follow on the popup returned.
  static Engyn::Ref<NiceErrorPopupController> SpawnPopup();

  // The connection-error texts; `onClosePopup` runs once whichever way the popup is left. The
  // error is logged.
  NiceErrorPopupController& Init(const Lanternfold::Base::Error& error, std::function<void()> onClosePopup);
  // Does nothing when the template has no debug object.
  void ToggleDebugInfo();

  const Engyn::Ref<Engyn::SceneObject>& DebugObject() const { return _debugObject; }
  const Engyn::Ref<Engyn::SceneObject>& ButtonExtraInfo() const { return _buttonExtraInfo; }

 private:
  // Hidden by Init when present.
  Engyn::Ref<Engyn::SceneObject> _buttonExtraInfo;
  Engyn::Ref<Engyn::TextLabel> _debugLabel;  // left as the template has it
  Engyn::Ref<Engyn::SceneObject> _debugObject;
};
