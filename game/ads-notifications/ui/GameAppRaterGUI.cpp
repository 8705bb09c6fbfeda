/*
 * Asks the player to rate the game, through the platform's review dialog or through a localised
 * alert cloned from a prototype. SetNativeUtils settles which way Show and Rate go. On the alert
 * path the answer comes back later, in the button callback, which hands it to the rater.
 */
#include "game/ads-notifications/ui/GameAppRaterGUI.hpp"

#include <string>

#include "framework/locale/Localization.hpp"
#include "framework/rating/DefaultAppRaterGUI.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;

void GameAppRaterGUI::SetNativeUtils(std::shared_ptr<Hardware::INativeUtils> utils) {
  _nativeUtils = std::move(utils);
  _nativeRateDialog = _nativeUtils ? _nativeUtils->SupportsReviewDialog() : true;
}

std::string GameAppRaterGUI::Text(const char* key) const {
  auto localization = _localizationManager ? _localizationManager->GetLocalization() : nullptr;
  return localization ? localization->Get(key) : std::string(key);
}

// With the native dialog nothing is asked here: the rater is told Accept at once. False means only
// that no alert could be cloned.
bool GameAppRaterGUI::Show(bool showLaterButton) {
  if (_nativeRateDialog) {
    if (auto rater = _appRater.lock()) rater->OnRequestResult(Rating::RateRequestResult::Accept);
    return true;
  }
  std::shared_ptr<Alert::IAlertView> alert = _prototype ? _prototype->Clone() : nullptr;
  if (!alert) return false;
  alert->SetTitle(Text("rate_title"));
  alert->SetMessage(Text("rate_message"));
  std::vector<std::string> buttons{Text("rate_button_ok"), Text("rate_button_cancel")};
  if (showLaterButton) buttons.push_back(Text("rate_button_later"));
  alert->SetButtons(std::move(buttons));
  alert->SetInput(false);
  // The callback holds the alert weakly, since a strong handle would make the alert own itself;
  // this list keeps it alive until the answer.
  _open->push_back(alert);
  std::weak_ptr<OpenAlerts> open = _open;
  std::weak_ptr<Alert::IAlertView> weak = alert;
  alert->Show([rater = _appRater, open, weak](int32_t button) {
    const std::shared_ptr<Alert::IAlertView> held = weak.lock();  // alive to the end of the answer
    if (auto list = open.lock(); list && held) std::erase(*list, held);
    Rating::ReportAlertAnswer(rater, button);
    if (held) held->Dispose();
  });
  return true;
}

void GameAppRaterGUI::Rate() {
  if (!_nativeUtils) throw Engyn::InvalidOperationError("No native utils found.");
  if (_nativeRateDialog)
    _nativeUtils->DisplayReviewDialog();
  else
    _nativeUtils->OpenReview();
}
