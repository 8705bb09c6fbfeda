/*
 * Declares the component that sits on the alert template and links the alert view to the widgets.
 * The view pushes texts, the input flag and button titles in through the setters, and answers go
 * back to it through _result. The labels and the input field may be unset, and their setters then
 * do nothing; Buttons and ButtonTemplate must be set by the time SetButtonTitles runs.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/gui/BaseEngynAlertViewController.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Alert {

// The in-game alert's template component. The buttons are clones of ButtonTemplate under the
// Buttons container; an input alert focuses its field once shown, and Enter in it presses the
// first button.
class EngynAlertViewController : public BaseEngynAlertViewController {
  ENGYN_TYPE(EngynAlertViewController, (BaseEngynAlertViewController))
 public:
  static constexpr const char* MissingButtonsText = "Buttons container widget not set.";
  static constexpr const char* NoButtonsText = "No buttons defined.";
  static constexpr const char* MissingButtonTemplateText = "Could not load the alert button template.";

  template <class V>
  void Fields(V& v) {
    // The base's fields are visited first. The strings below are the names a visitor sees, so
    // renaming one breaks data stored under the old name.
    Super::Fields(v);
    v("TitleLabel", TitleLabel);
    v("MessageLabel", MessageLabel);
    v("SignatureLabel", SignatureLabel);
    v("InputLabel", InputLabel);
    v("Buttons", Buttons);
    v("ButtonTemplate", ButtonTemplate);
  }

  Engyn::Ref<Engyn::TextLabel> TitleLabel;
  Engyn::Ref<Engyn::TextLabel> MessageLabel;
  Engyn::Ref<Engyn::TextLabel> SignatureLabel;
  Engyn::Ref<Engyn::InputField> InputLabel;
  // Parent of the button clones; SetButtonTitles switches its object on once they are made.
  Engyn::Ref<Engyn::RectTransform> Buttons;
  Engyn::Ref<Engyn::SceneObject> ButtonTemplate;

  // The alert view removes its keyed listener before adding it again, so showing an alert twice
  // does not deliver a press twice.
  void AddResult(const ResultListener& listener) override { _result += listener; }
  void RemoveResult(const ResultListener& listener) override { _result -= listener; }
  void SetMessageText(const std::optional<std::string>& text) override;
  void SetTitleText(const std::optional<std::string>& text) override;
  void SetSignature(const std::optional<std::string>& text) override;
  void SetInputEnabled(bool enabled) override;
  std::string InputText() const override;
  // MissingComponentError: MissingButtonsText, NoButtonsText, MissingButtonTemplateText, in
  // that order.
  void SetButtonTitles(const std::vector<std::string>& titles) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnButtonClicked(int32_t position);
  void OnInputSubmitted(std::string text);

  Engyn::Event<int32_t> _result;
  // Set by SetInputEnabled and cleared by Update; disabling the input before that frame also
  // cancels the request.
  bool _focusInput = false;
};

}  // namespace Lanternfold::Alert
