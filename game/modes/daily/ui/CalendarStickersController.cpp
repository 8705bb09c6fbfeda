/*
 * Puts the localized title on the label, falling back to the text key itself.
 */
#include "game/modes/daily/ui/CalendarStickersController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"

void CalendarStickersController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<CalendarStickersController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&CalendarStickersController::_localization, OptionalDependency());
}

void CalendarStickersController::SetTitle() {
  if (!_title) return;
  std::string text = _kTitleTid;
  // Injection runs at each call, just before the service is used. Without a manager or its
  // localization the label shows the key.
  Lanternfold::Dependency::Services::Inject(*this);
  if (const auto& manager = _localization)
    if (manager->GetLocalization()) text = manager->GetLocalization()->Get(_kTitleTid);
  _title->SetText(text);
}
