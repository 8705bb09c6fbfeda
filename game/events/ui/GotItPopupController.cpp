/*
 * Fills the popup's two texts and arms its button: Init stores the close action and binds the
 * press, and OnPressed runs that action at most once before closing.
 */
#include "game/events/ui/GotItPopupController.hpp"

#include <memory>
#include <utility>

#include "framework/locale/LocalizeTextKey.hpp"

void GotItPopupController::Init(const Tid& descriptionTid, const Tid& buttonTid,
                                std::function<void()> onCloseAction) {
  using Lanternfold::Locale::LocalizeTextKey;
  if (_descriptionText)
    _descriptionText->SetLocalizedTextKey(std::make_shared<LocalizeTextKey>(descriptionTid.Value()));
  if (_buttonText && !buttonTid.Value().empty())
    _buttonText->SetLocalizedTextKey(std::make_shared<LocalizeTextKey>(buttonTid.Value()));
  _onCloseAction = std::move(onCloseAction);
  if (_button) {
    // Init may run again on the same popup; a listener left from before would make one press call
    // OnPressed twice.
    _button->OnClick().RemoveAllListeners();
    _button->OnClick().AddListener(Engyn::Action<>::Bind(this, &GotItPopupController::OnPressed));
  }
}

void GotItPopupController::OnPressed() {
  // Taken first: the action may open another popup that sets this one up again.
  auto action = std::move(_onCloseAction);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  _onCloseAction = nullptr;
  if (action) action();
  Close();
}
