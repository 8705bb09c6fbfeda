#pragma once
#include <cstdint>

#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

class HUDNotification;

// The settings of the HUD notices (part of the GUI installer's settings).
struct HudNotificationsData {
  Engyn::Ref<HUDNotification> NotificationPrefab;
  // Seconds each notice is shown, fades included.
  float NotificationDuration = 3.f;
  // Notice objects, and notices visible at once.
  int32_t MaxConcurrentNotifications = 4;
  float FirstNotificationHeight = -150.f;
  float LastNotificationHeight = -30.f;

  template <class V>
  void Fields(V& v) {
    v("NotificationPrefab", NotificationPrefab);
    v("NotificationDuration", NotificationDuration);
    v("MaxConcurrentNotifications", MaxConcurrentNotifications);
    v("FirstNotificationHeight", FirstNotificationHeight);
    v("LastNotificationHeight", LastNotificationHeight);
  }
};

}  // namespace Lanternfold::GUIControl
