#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {
class UIStackController;
}

// The game's one generic dialog: a title, a description, a confirm button, an optional second
// button and a close button, each running the caller's action. Set up through the chained
// setters, before the push or right after SpawnPopup.
class ConfirmationPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ConfirmationPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "ConfirmationPopup";
  static constexpr const char* kStandardOKButton = "alert_ok";
  static constexpr const char* kStandardCancelButton = "rate_button_cancel";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_closeOnConfirm", _closeOnConfirm);
    v("_confirmButtonText", _confirmButtonText);
    v("_confirmButtonTextSmall", _confirmButtonTextSmall);
    v("_confirmSecondButtonText", _confirmSecondButtonText);
    v("_descText", _descText);
    v("_oneButtonContainer", _oneButtonContainer);
    v("_titleText", _titleText);
    v("_twoButtonContainer", _twoButtonContainer);
    v("_closeButton", _closeButton);
  }
  template <class M>
  static void Methods(M& m) {
    m("Confirm", &ConfirmationPopupController::Confirm);
    m("ConfirmSecondAction", &ConfirmationPopupController::ConfirmSecondAction);
    m("Close", &ConfirmationPopupController::Close);
  }

  // Run whenever the popup closes itself, after the chosen way's own action.
  std::function<void()> OnClose;

  // The template of the built-in resources; none when missing or not a template.
  static Engyn::Ref<ConfirmationPopupController> LoadTemplate();
  // A copy of the template pushed on the screen stack of the services (screens below hidden).
  static Engyn::Ref<ConfirmationPopupController> SpawnPopup();

  // One-button layout, closing on confirm. The description's parameters are literal texts.
  ConfirmationPopupController& SetTitleAndDescription(const std::string& titleTid, const std::string& descTid,
                                                      const std::vector<std::string>& paramsDesc = {});
  // An empty key labels the confirm button "alert_ok".
  ConfirmationPopupController& SetConfirmationCallback(std::function<void()> onConfirm,
                                                       const std::string& confirmTid = {});
  // Two-button layout; an empty key labels the second button "rate_button_cancel".
  ConfirmationPopupController& SetSecondActionConfirmationCallback(std::function<void()> onConfirm,
                                                                   const std::string& confirmTid = {});
  ConfirmationPopupController& SetCancelCallback(std::function<void()> onCancel);
  // The close button only: the back key still closes through Close.
  ConfirmationPopupController& HideCloseButton();

  // The ways out: each plays "btn_close", runs its action, then OnClose and the base close.
  // Once one way has closed the popup, the others (and the same again) do nothing.
  void Confirm();
  void ConfirmSecondAction();
  void Close() override;

  bool CloseOnConfirm() const { return _closeOnConfirm; }
  const Engyn::Ref<Engyn::SceneObject>& OneButtonContainer() const { return _oneButtonContainer; }
  const Engyn::Ref<Engyn::SceneObject>& TwoButtonContainer() const { return _twoButtonContainer; }
  const Engyn::Ref<Engyn::Button>& CloseButton() const { return _closeButton; }

 protected:
  // The screen stack of the services, where SpawnPopup pushes.
  static Engyn::Ref<Lanternfold::GUIControl::UIStackController> ScreenStack();
  // The one-button layout's confirm label, for variants that swap it.
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ConfirmButtonText() const {
    return _confirmButtonText;
  }
  // For variants whose confirm waits for something after the press.
  void SetCloseOnConfirm(bool close) { _closeOnConfirm = close; }

 private:
  // Plays the sound and marks the popup closed; false when a way out has closed it already.
  bool BeginWayOut(bool closes);
  void FinishClose();

  bool _closeOnConfirm = true;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _confirmButtonText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _confirmButtonTextSmall;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _confirmSecondButtonText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descText;
  std::function<void()> _onCancel;
  std::function<void()> _onConfirm;
  Engyn::Ref<Engyn::SceneObject> _oneButtonContainer;
  std::function<void()> _onSecondActionConfirm;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
  Engyn::Ref<Engyn::SceneObject> _twoButtonContainer;
  Engyn::Ref<Engyn::Button> _closeButton;
  bool _closed = false;
};
