/*
 * Builds every popup the same way: clone the prototype alert, fill in title, message, signature
 * and buttons, then hand it to ShowHeld with a lambda that turns the pressed button's index into
 * the caller's callback. Texts come from the localisation table with built-in English defaults,
 * and server notices or error texts take precedence where they exist. The order given to
 * SetButtons is the contract with the lambda, because an answer carries just an index. The
 * signature is read while a popup is being built, so it must be set before the Show call.
 */
#include "framework/game-loading/GlobalErrorHandler.hpp"

#include <utility>
#include <vector>

#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/base/Format.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::GameLoading {

// Replaces all five services at once. The support argument defaults to null in the header, so a
// call that omits it also clears a support service set earlier.
void GlobalErrorHandler::SetServices(std::shared_ptr<Alert::IAlertView> alert,
                                     std::shared_ptr<Locale::Localization> locale,
                                     std::shared_ptr<AppEvents::IAppEvents> appEvents,
                                     std::shared_ptr<AppEvents::IRestarter> restarter,
                                     std::shared_ptr<ICustomerSupportService> support) {
  _alert = std::move(alert);
  _locale = std::move(locale);
  _appEvents = std::move(appEvents);
  _restarter = std::move(restarter);
  _customerSupportService = std::move(support);
}

// Works without a localisation table, so a popup can still be shown in English when _locale is
// null.
std::string GlobalErrorHandler::Text(const LocalizedText& text) const {
  if (!_locale) return std::string(text.Default);
  return _locale->Get(text.Key, text.Default);
}

// The error's own localised text wins over the popup's general message. The empty string passed as
// default marks "no text for this error", and that is what sends the lookup on to Text(message).
std::string GlobalErrorHandler::GetErrorMessage(const Base::Error* err, const LocalizedText& message) const {
  std::string own = _locale ? _locale->Get(err, "") : std::string();
  return own.empty() ? Text(message) : own;
}

// The prototype is cloned and not shown itself, so several popups can be open with different
// texts. A null prototype throws here, before a callback has been stored anywhere.
std::shared_ptr<Alert::IAlertView> GlobalErrorHandler::NewAlert() const {
  if (!_alert) throw Engyn::InvalidOperationError("No alert view to show the popup with");
  return _alert->Clone();
}

void GlobalErrorHandler::ShowHeld(const std::shared_ptr<Alert::IAlertView>& alert,
                                  Alert::ResultDelegate dlg) {
  // An alert view answers only while someone holds it (its button listens through a weak
  // reference): the handler keeps each shown popup until it is answered.
  _shownAlerts->push_back(alert);
  // Both captures are weak. A strong alert in its own answer delegate would be a cycle that keeps
  // the popup alive, and a weak list lets an answer arrive after the handler is gone without
  // touching freed memory.
  std::weak_ptr<std::vector<std::shared_ptr<Alert::IAlertView>>> shown = _shownAlerts;
  std::weak_ptr<Alert::IAlertView> weak = alert;
  alert->Show([shown, weak, dlg = std::move(dlg)](int32_t button) {
    const std::shared_ptr<Alert::IAlertView> held = weak.lock();  // alive to the end of the answer
    // The popup leaves the list before the delegate runs, so a delegate that opens another popup
    // adds to a list no longer being changed. Dropping the list's reference could destroy the
    // alert in the middle of its own answer, which is why held stays until the end.
    if (auto list = shown.lock(); list && held) std::erase(*list, held);
    if (dlg) dlg(button);
  });
}

void GlobalErrorHandler::ShowRetryPopup(const LocalizedText& title, const LocalizedText& message,
                                        bool showSupportButton, const Base::Error* err,
                                        PopupCallback callback) {
  auto alert = NewAlert();
  alert->SetTitle(Text(title));
  std::vector<std::string> buttons{Text(RetryButton)};
  // Decided once and captured, so the answer is read against the buttons this popup really has,
  // even if the service changes while it is open. With support the indexes are 0 for Retry and 1
  // for Support; without it there is just 0.
  const bool support = showSupportButton && IsCustomerSupportAvailable();
  if (support) buttons.push_back(Text(SupportButton));
  alert->SetButtons(std::move(buttons));
  alert->SetMessage(GetErrorMessage(err, message));
  // The check also guards the dereference of err. With signature "A1" and code 500 the alert shows
  // "A1-500"; with no signature set it shows "-500". Without an error the signature is not
  // touched.
  if (!Base::Error::IsNullOrEmpty(err))
    alert->SetSignature(Utils::Format("{0}-{1}", _signature.value_or(""), err->Code));
  auto supportService = _customerSupportService;
  // The callback runs for both buttons, so Support also retries, and the help pages open after it.
  // The service is captured by shared pointer because the callback may lead to a restart that
  // drops the handler; the lambda does not use the handler itself.
  ShowHeld(alert, [callback = std::move(callback), supportService, support](int32_t button) {
    if (callback) callback();
    if (button == 1 && support && supportService) supportService->ShowFAQ();
  });
}

void GlobalErrorHandler::ShowConnection(const Base::Error& err, PopupCallback callback) {
  ShowRetryPopup(ConnectionTitle, ConnectionMessage, false, &err, std::move(callback));
}

// There is no error object to look up, so the message is the general one and the alert gets no
// code.
void GlobalErrorHandler::ShowInvalidSecurityToken(PopupCallback callback) {
  ShowRetryPopup(InvalidTokenTitle, InvalidTokenMessage, true, nullptr, std::move(callback));
}

void GlobalErrorHandler::ShowLogin(const Base::Error& err, PopupCallback callback, bool showSupportButton) {
  ShowRetryPopup(LoginErrorTitle, LoginErrorMessage, showSupportButton, &err, std::move(callback));
}

// The error is ignored on purpose of the call's null argument: neither its text nor its code
// reaches this popup.
void GlobalErrorHandler::ShowLoginRequired(const Base::Error&, PopupCallback callback) {
  ShowRetryPopup(LoginRequiredTitle, LoginRequiredMessage, true, nullptr, std::move(callback));
}

void GlobalErrorHandler::ShowUpgrade(const Login::UpgradeData* data, UpgradeCallback callback) {
  // No notice at all is treated as the strict case: a forced upgrade with the default text.
  const bool forced = !data || data->Type == Login::UpgradeType::Forced;
  std::string message = data ? data->Message : std::string();
  auto alert = NewAlert();
  alert->SetSignature(_signature.value_or(""));
  if (forced) {
    alert->SetMessage(message.empty() ? Text(ForceUpgradeMessage) : message);
    alert->SetTitle(Text(ForceUpgradeTitle));
    alert->SetButtons({Text(UpgradeButton)});
    // A single button means a single outcome, so the index is ignored and the callback gets true.
    ShowHeld(alert, [callback = std::move(callback)](int32_t) {
      if (callback) callback(true);
    });
  } else {
    alert->SetMessage(message.empty() ? Text(SuggestedUpgradeMessage) : message);
    alert->SetTitle(Text(SuggestedUpgradeTitle));
    alert->SetButtons({Text(UpgradeButton), Text(UpgradeLaterButton)});
    ShowHeld(alert, [callback = std::move(callback)](int32_t button) {
      // Index 0 is Upgrade; any other index counts as Later and passes false.
      if (callback) callback(button == 0);
    });
  }
}

void GlobalErrorHandler::ShowMaintenance(const Login::MaintenanceData* data, PopupCallback callback) {
  // Each text falls back separately: a notice with a title but an empty message shows its own
  // title above the default message. The pointers are read during this call and not kept.
  auto pick = [this](const std::string* own, const LocalizedText& text) {
    return own && !own->empty() ? *own : Text(text);
  };
  auto alert = NewAlert();
  alert->SetTitle(pick(data ? &data->Title : nullptr, MaintenanceTitle));
  alert->SetMessage(pick(data ? &data->Message : nullptr, MaintenanceMessage));
  alert->SetSignature(_signature.value_or(""));
  alert->SetButtons({pick(data ? &data->Button : nullptr, MaintenanceButton)});
  ShowHeld(alert, [callback = std::move(callback)](int32_t) {
    if (callback) callback();
  });
}

// Takes no callback, since the one way on is a restart. The code is appended for every error,
// giving for example "A1-500".
void GlobalErrorHandler::ShowSync(const Base::Error& err) {
  auto alert = NewAlert();
  alert->SetTitle(Text(SyncTitle));
  alert->SetMessage(Text(SyncMessage));
  alert->SetSignature(Utils::Format("{0}-{1}", _signature.value_or(""), err.Code));
  alert->SetButtons({Text(SyncButton)});
  ShowHeld(alert, [this](int32_t) { OnRestartGame(); });
}

// The restarter comes first, and the app events are used just when there is none. With neither,
// the popup closes and nothing else happens.
void GlobalErrorHandler::OnRestartGame() {
  if (_restarter) {
    _restarter->RestartGame();
  } else if (_appEvents) {
    AppEvents::AppEventsExtension::RestartGame(*_appEvents, 0);
  }
}

// The link, the confirm type and the attributes do not affect the popup, which shows the same text
// for all links.
void GlobalErrorHandler::ShowLink(const std::shared_ptr<Login::ILink>&, Login::LinkConfirmType,
                                  const Attributes::AttrPtr<Attributes::Attr>&,
                                  Login::ConfirmBackLinkDelegate cbk) {
  auto alert = NewAlert();
  alert->SetTitle(Text(ConfirmLinkTitle));
  alert->SetMessage(Text(ConfirmLinkMessage));
  alert->SetSignature(_signature.value_or(""));
  alert->SetButtons({Text(ConfirmLinkKeep), Text(ConfirmLinkChange), Text(ConfirmLinkCancel)});
  ShowHeld(alert, [cbk = std::move(cbk)](int32_t button) {
    if (!cbk) return;
    // Follows the order in SetButtons: 0 keeps, 1 changes, and any other index cancels, so an
    // unexpected index leaves the choice at Cancel.
    cbk(button == 0   ? Login::LinkConfirmDecision::Keep
        : button == 1 ? Login::LinkConfirmDecision::Change
                      : Login::LinkConfirmDecision::Cancel);
  });
}

}  // namespace Lanternfold::GameLoading
