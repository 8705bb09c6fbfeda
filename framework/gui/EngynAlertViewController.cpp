/*
 * Fills the widgets of the alert template and turns the player's answer into a single kind of
 * event. Button clones report their Position to OnButtonClicked and the input field reports a
 * submit to OnInputSubmitted; both raise _result, which the alert view listens to. Awake and
 * OnDestroy pair the input listener, and Update carries out the focus that SetInputEnabled
 * requested.
 */
#include "framework/gui/EngynAlertViewController.hpp"

#include "framework/gui/EngynAlertViewButton.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Alert {

namespace {

// An absent text hides the label's object, while an empty string keeps it active and blank. A
// template without the label is skipped.
void ShowText(const Engyn::Ref<Engyn::TextLabel>& label, const std::optional<std::string>& text) {
  if (!label) return;
  label->GetSceneObject().SetActive(text.has_value());
  if (text) label->SetText(*text);
}

}  // namespace

void EngynAlertViewController::Awake() {
  if (InputLabel)
    InputLabel->OnSubmit().AddListener(
        Engyn::Action<std::string>::Bind(this, &EngynAlertViewController::OnInputSubmitted));
}

void EngynAlertViewController::OnDestroy() {
  if (InputLabel)
    InputLabel->OnSubmit().RemoveListener(
        Engyn::Action<std::string>::Bind(this, &EngynAlertViewController::OnInputSubmitted));
}

void EngynAlertViewController::Update() {
  // The field takes the focus once the overlay is shown (it cannot while inactive).
  if (!_focusInput || !InputLabel || !InputLabel->GetSceneObject().ActiveInHierarchy()) return;
  // Cleared before activating, so one SetInputEnabled(true) focuses the field once and not again
  // on each frame.
  _focusInput = false;
  InputLabel->ActivateInputField();
}

void EngynAlertViewController::SetMessageText(const std::optional<std::string>& text) {
  ShowText(MessageLabel, text);
}

void EngynAlertViewController::SetTitleText(const std::optional<std::string>& text) {
  ShowText(TitleLabel, text);
}

void EngynAlertViewController::SetSignature(const std::optional<std::string>& text) {
  ShowText(SignatureLabel, text);
}

void EngynAlertViewController::SetInputEnabled(bool enabled) {
  if (!InputLabel) return;
  InputLabel->GetSceneObject().SetActive(enabled);
  _focusInput = enabled;
}

std::string EngynAlertViewController::InputText() const {
  return InputLabel ? InputLabel->Text() : std::string();
}

void EngynAlertViewController::SetButtonTitles(const std::vector<std::string>& titles) {
  // All three checks come before the first clone, so a failed one adds no buttons.
  if (!Buttons) throw Engyn::MissingComponentError(MissingButtonsText);
  if (titles.empty()) throw Engyn::MissingComponentError(NoButtonsText);
  if (!ButtonTemplate) throw Engyn::MissingComponentError(MissingButtonTemplateText);
  for (size_t i = 0; i < titles.size(); ++i) {
    Engyn::Ref<Engyn::SceneObject> made = Engyn::Instantiate(ButtonTemplate, &Buttons->GetTransform(), false);
    made->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
    // The template waits inactive beside the container.
    made->SetActive(true);
    Engyn::Ref<EngynAlertViewButton> button = made->GetComponent<EngynAlertViewButton>();
    if (!button) continue;
    if (button->Label) button->Label->SetText(titles[i]);
    // Position is the title's index: with the titles YES and NO, a press on NO raises 1, and that
    // is the number the callback given to Show receives.
    button->Position = static_cast<int32_t>(i);
    button->Clicked() += Engyn::Action<int32_t>::Bind(this, &EngynAlertViewController::OnButtonClicked);
  }
  // Activated last, when the new buttons already have their titles and listeners.
  Buttons->GetSceneObject().SetActive(true);
}

void EngynAlertViewController::OnButtonClicked(int32_t position) {
  _result.Raise(position);
}

// Gives the same result as the button at position 0. The submitted text is dropped here because
// the alert view reads it through InputText.
void EngynAlertViewController::OnInputSubmitted(std::string) {
  _result.Raise(0);
}

}  // namespace Lanternfold::Alert
