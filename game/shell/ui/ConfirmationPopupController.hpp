#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The shared yes/no popup: a title, a description and one or two buttons, each of which runs
// its action and closes the popup.
class ConfirmationPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ConfirmationPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "ConfirmationPopup";
  static constexpr const char* DefaultConfirmTid = "alert_ok";
  static constexpr const char* DefaultSecondTid = "rate_button_cancel";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_titleText", _titleText);
    v("_descriptionText", _descriptionText);
    v("_confirmButton", _confirmButton);
    v("_confirmButtonText", _confirmButtonText);
    v("_secondButton", _secondButton);
    v("_secondButtonText", _secondButtonText);
  }

  // The template of the built-in resources; none when missing or not a template.
  static Engyn::Ref<ConfirmationPopupController> LoadTemplate();

  // One-button layout; the confirm button closes. The parameters fill the description's
  // placeholders as they are written.
  void SetTitleAndDescription(const std::string& titleTid, const std::string& descTid,
                              const std::vector<std::string>& params = {});
  void SetConfirmationCallback(std::function<void()> onConfirm, const std::string& confirmTid = {});
  // Two-button layout: the second button runs this action.
  void SetSecondActionConfirmationCallback(std::function<void()> onConfirm,
                                           const std::string& confirmTid = {});

  const Engyn::Ref<Engyn::Button>& ConfirmButton() const { return _confirmButton; }
  const Engyn::Ref<Engyn::Button>& SecondButton() const { return _secondButton; }

 protected:
  void OnAwake() override;

 private:
  void OnConfirm();
  void OnSecond();
  void SetSecondVisible(bool visible);

  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionText;
  Engyn::Ref<Engyn::Button> _confirmButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _confirmButtonText;
  Engyn::Ref<Engyn::Button> _secondButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _secondButtonText;
  std::function<void()> _onConfirm;
  std::function<void()> _onSecond;
  bool _closing = false;
};
