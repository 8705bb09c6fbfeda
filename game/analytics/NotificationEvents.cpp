#include "game/analytics/NotificationEvents.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "game/analytics/TrackingContext.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/CacheNotificationModel.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

namespace {

TrackingContext::AttrDicPtr NotificationData(const CacheNotificationModel& n) {
  auto pn = MakeAttr<AttrDic>();
  pn->SetValue("scheduled_ts", n.TimeMilli);
  pn->SetValue("sns_message_id", n.Message);
  pn->SetValue("campaign_id", "");
  pn->SetValue("notification_id", "");
  // Asked at each event: the language and the device may change while the analytics run.
  if (auto locale = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>())
    pn->SetValue("language", locale->CurrentLanguage());
  // Looked up: the event data is built by a free helper the container does not make, at the send.
  if (auto device = RootServices::TryResolve<Lanternfold::Hardware::IDeviceInfo>())
    pn->SetValue("device_id", device->Uid());
  return TrackingContext::Wrapped("pn", pn);
}

}  // namespace

void NotificationEvents::TrackNotification(const CacheNotificationModel& notificationModel) {
  _context.Track(_kEventNotification, NotificationData(notificationModel));
}

void NotificationEvents::TrackOpenFromNotification(const CacheNotificationModel& notificationModel) {
  _context.Track(_kEventNotificationClick, NotificationData(notificationModel));
}
