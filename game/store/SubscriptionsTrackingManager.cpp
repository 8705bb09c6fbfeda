/*
 * Reports the opening of the subscription screen with its source nested one level down:
 * ADMIN_PANEL is sent as {"subscriptions":{"source":"admin_panel"}}.
 */
#include "game/store/SubscriptionsTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/TextCase.hpp"

using namespace Lanternfold::Attributes;

void SubscriptionsTrackingManager::ScreenOpen(SubscriptionsTrackingScreenSource source) {
  // Checked first, so no event data is built when nobody would receive it.
  if (!_tracker) return;
  auto inner = MakeAttr<AttrDic>();
  inner->SetValue("source",
                  Lanternfold::Utils::TextCase::ToLower(
                      Lanternfold::Utils::EnumUtils<SubscriptionsTrackingScreenSource>::GetName(source)));
  auto data = MakeAttr<AttrDic>();
  data->Set("subscriptions", inner);
  _tracker->TrackEvent(ScreenOpenEvent, data, nullptr);
}
