/*
 * Drives an in-game alert through the controller on a clone of the template. The setters only
 * store values; Show makes the clone when needed, pushes the stored values into it and subscribes
 * to its result. A press comes back through OnResult, which passes the index to the callback given
 * to Show and then hides the clone. Where set, ShowDelegate and HideDelegate take the place of the
 * controller's own Show and Remove.
 */
#include "framework/gui/EngynAlertView.hpp"

#include <utility>

#include "framework/gui/BaseEngynAlertViewController.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace Lanternfold::Alert {

EngynAlertView::ObjectDelegate EngynAlertView::SetupDelegate;
EngynAlertView::ObjectDelegate EngynAlertView::ShowDelegate;
EngynAlertView::ObjectDelegate EngynAlertView::HideDelegate;

namespace {
constexpr const char* kResultKey = "EngynAlertView.OnResult";
}

EngynAlertView::EngynAlertView(Engyn::Ref<Engyn::SceneObject> alertTemplate)
    : _template(std::move(alertTemplate)) {
  if (!_template) throw Engyn::MissingReferenceError(MissingTemplateText);
}

EngynAlertView::~EngynAlertView() {
  // The listener is identified by owner and key, so an empty lambda is enough to name the one that
  // Show added.
  if (_controller)
    _controller->RemoveResult(
        BaseEngynAlertViewController::ResultListener::Keyed(this, kResultKey, [](int32_t) {}));
}

Engyn::Ref<BaseEngynAlertViewController> EngynAlertView::Controller() const {
  return _controller;
}

std::optional<std::string> EngynAlertView::InputText() const {
  if (_pressedInputText) return _pressedInputText;
  if (_controller) return _controller->InputText();
  return std::nullopt;
}

void EngynAlertView::Show(ResultDelegate dlg) {
  // A clone is made only when no controller is held, as on the first show or after Dispose.
  if (!_controller) {
    if (!_template) throw Engyn::MissingReferenceError(MissingTemplateText);
    Engyn::Ref<Engyn::SceneObject> made = Engyn::Instantiate(_template);
    if (made) {
      made->SetName(_template->Name());
      if (SetupDelegate) SetupDelegate(*made);
      _controller = made->GetComponent<BaseEngynAlertViewController>();
    }
  }
  if (!_controller)
    throw Engyn::MissingComponentError("The alert view template has no BaseEngynAlertViewController.");
  _controller->SetMessageText(_message);
  _controller->SetTitleText(_title);
  _controller->SetSignature(_signature);
  _controller->SetButtonTitles(_buttons);
  _controller->SetInputEnabled(_input);
  // Keyed, so that a second show does not listen twice.
  std::weak_ptr<EngynAlertView> weak = weak_from_this();
  _controller->RemoveResult(
      BaseEngynAlertViewController::ResultListener::Keyed(this, kResultKey, [](int32_t) {}));
  _controller->AddResult(
      BaseEngynAlertViewController::ResultListener::Keyed(this, kResultKey, [weak](int32_t i) {
        if (auto self = weak.lock()) self->OnResult(i);
      }));
  // Stored only after the setters have gone through: if one of them throws, the new callback is
  // not left waiting.
  _delegate = std::move(dlg);
  if (ShowDelegate)
    ShowDelegate(_controller->GetSceneObject());
  else
    _controller->Show();
}

void EngynAlertView::OnResult(int32_t index) {
  // Only the first press of a shown alert counts: the overlay goes with it.
  if (!_delegate) return;
  // Read before the callback runs, since the callback may dispose of the alert and still want the
  // typed text.
  if (_controller) _pressedInputText = _controller->InputText();
  // Taken out before the call, so a press that arrives while the callback runs finds no delegate
  // and returns.
  ResultDelegate dlg = std::exchange(_delegate, nullptr);
  dlg(index);
  if (!_controller) return;  // the callback disposed of the alert
  if (HideDelegate)
    HideDelegate(_controller->GetSceneObject());
  else
    _controller->Remove();
}

void EngynAlertView::Dispose() {
  // Cleared first, so a result raised during the removal reaches no callback.
  _delegate = nullptr;
  if (_controller) _controller->Remove();
  _controller = nullptr;
}

// The copy shares only the template: texts, buttons and the input flag start at their defaults and
// must be set again.
std::shared_ptr<IAlertView> EngynAlertView::Clone() const {
  return std::make_shared<EngynAlertView>(_template);
}

}  // namespace Lanternfold::Alert
