/*
 * Decides whether an upgrade popup may be shown now, and answers the callback with false at once
 * when it may not. Otherwise the popup receives the callback and the time of showing is stored for
 * the next call.
 */
#include "game/shell/ui/GameUpdateManager.hpp"

#include "framework/attributes/AttrLong.hpp"
#include "framework/base/Log.hpp"
#include "framework/login/GenericData.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/shell/ui/SuggestedUpgradePopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

using namespace Lanternfold;

GameUpdateManager::GameUpdateManager(Engyn::Ref<SuggestedUpgradePopupController> popupTemplate)
    : _popupTemplate(std::move(popupTemplate)) {}

void GameUpdateManager::ShowSuggestedUpgrade(const Login::UpgradeData* /*data*/,
                                             GameLoading::UpgradeCallback finished) {
  // Stays zero when there is no storage or no usable stored value, which counts as never shown.
  int64_t lastShown = 0;
  if (_storage) {
    Attributes::AttrPtr<Attributes::Attr> stored = _storage->Load(LastShownKey);
    if (stored && stored->IsValue()) lastShown = stored->AsValue()->ToLong();
  }
  const int64_t now = Utils::TimeUtils::Timestamp();
  // With a stored time of 1,000,000, a call at 1,086,399 is refused and one at 1,086,400 goes on.
  if (now < lastShown + ShowInterval) {
    if (finished) finished(false);
    return;
  }
  // Leaving here keeps the stored time as it was, so a failed attempt does not use up the day's
  // showing.
  if (!_stack || !_popupTemplate) {
    Base::Log::e("The suggested upgrade has no popup or no stack to show it on");
    if (finished) finished(false);
    return;
  }
  UIStackControllerExtension::InstantiateAndPushView<SuggestedUpgradePopupController>(
      *_stack, _popupTemplate, [finished](SuggestedUpgradePopupController& popup) { popup.Init(finished); });
  if (_storage) _storage->Save(LastShownKey, Attributes::MakeAttr<Attributes::AttrLong>(now));
}
