/*
 * Puts the rate question through a cloned alert, or skips the question and accepts at once when
 * the native review dialog is in use. The pressed button goes through ReportAlertAnswer to the
 * rater, whose handling of an accept leads back to Rate. Open alerts live in a shared list until
 * they are answered.
 */
#include "framework/rating/DefaultAppRaterGUI.hpp"

#include <string>
#include <vector>

namespace Lanternfold::Rating {

void ReportAlertAnswer(const std::weak_ptr<IAppRater>& rater, int32_t button) {
  auto target = rater.lock();
  if (!target || button < 0 || button > 2) return;
  // In button order, which differs from the enum's values: button 0 is Accept (1) and button 1 is
  // Decline (0), so a plain cast would swap them.
  static constexpr RateRequestResult kAnswers[] = {RateRequestResult::Accept, RateRequestResult::Decline,
                                                   RateRequestResult::Delay};
  target->OnRequestResult(kAnswers[button]);
}

bool DefaultAppRaterGUI::UseNativeRateDialog() const {
  return _nativeUtils && _nativeUtils->SupportsReviewDialog() && _nativeRateDialog;
}

bool DefaultAppRaterGUI::Show(bool showLaterButton) {
  if (UseNativeRateDialog()) {
    // The platform's dialog does the asking.
    if (auto rater = _appRater.lock()) rater->OnRequestResult(RateRequestResult::Accept);
    return true;
  }
  // A clone for each question leaves the injected alert as an untouched template.
  std::shared_ptr<Alert::IAlertView> alert = _alertView ? _alertView->Clone() : nullptr;
  if (!alert) return false;
  alert->SetTitle(std::string(Title));
  alert->SetMessage(std::string(Message));
  std::vector<std::string> buttons{OkButton, CancelButton};
  if (showLaterButton) buttons.emplace_back(LaterButton);
  alert->SetButtons(std::move(buttons));
  alert->SetInput(false);
  _open->push_back(alert);
  std::weak_ptr<OpenAlerts> open = _open;
  std::weak_ptr<Alert::IAlertView> weak = alert;
  alert->Show([rater = _appRater, open, weak](int32_t button) {
    // The list may hold the last owner, so erasing without this reference could destroy the alert
    // during its own callback.
    const std::shared_ptr<Alert::IAlertView> held = weak.lock();  // alive to the end of the answer
    if (auto list = open.lock(); list && held) std::erase(*list, held);
    ReportAlertAnswer(rater, button);
    if (held) held->Dispose();
  });
  return true;
}

void DefaultAppRaterGUI::Rate() {
  if (!_nativeUtils) return;
  if (UseNativeRateDialog())
    _nativeUtils->DisplayReviewDialog();
  else
    _nativeUtils->OpenReview();
}

}  // namespace Lanternfold::Rating
