#include "game/modes/daily/ui/CalendarStickersController.hpp"

#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "game/model/RootServices.hpp"

void CalendarStickersController::SetTitle() {
  if (!_title) return;
  std::string text = _kTitleTid;
  if (auto manager = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>())
    if (manager->GetLocalization()) text = manager->GetLocalization()->Get(_kTitleTid);
  _title->SetText(text);
}
