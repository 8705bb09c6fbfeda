// The back end's "notifications" rows through the notification settings and one list build: any
// rows read without throwing, the sending hours stay on the clock, and the list keeps its cap and
// its minimum delay.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/notifications/Notification.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/ads-notifications/NotificationModel.hpp"
#include "platform/engyn/app/Prefs.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  auto model = std::make_shared<NotificationModel>(document);
  FuzzCheck(model->MinHourToSend() >= 0 && model->MinHourToSend() <= 23,
            "a first sending hour off the clock");
  FuzzCheck(model->MaxHourToSend() >= 0 && model->MaxHourToSend() <= 23, "a last sending hour off the clock");
  FuzzCheck(model->MaxOffsetSeconds() >= 0, "a negative offset range");
  for (int32_t type = 0; type <= 7; ++type)
    FuzzCheck(static_cast<bool>(model->GetNotificationData(static_cast<GameNotificationType>(type)).Data),
              "a kind without its row");
  Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
  GameNotificationManager manager;
  manager.Init(nullptr, nullptr, model);
  const auto list = manager.Notifications();
  FuzzCheck(list.size() <= GameNotificationManager::MaxNotifications, "the list passed its cap");
  for (const auto& n : list)
    FuzzCheck(n.FireDelay() >= GameNotificationManager::MinimumDelaySeconds,
              "a notification sooner than allowed");
  Lanternfold::Notifications::Notification::SetDefaultMaxOffset(
      Lanternfold::Notifications::Notification::InitialDefaultMaxOffset);
  return 0;
}
