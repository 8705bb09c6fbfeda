#pragma once
#include <string>
#include <vector>

#include "framework/gui/HudNotificationsData.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Canvas;
}

namespace Lanternfold::GUIControl {

class HUDNotification;

// Short text notices over the screen, stacked newest first; when every notice object is in
// use, the oldest is reused. The canvas is on only while a notice is active.
class HUDNotificationsController : public Engyn::Behaviour {
  ENGYN_TYPE(HUDNotificationsController, (Engyn::Behaviour))
 public:
  static constexpr const char* NullPrefabText = "NotificationPrefab can not be null.";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  const HudNotificationsData& NotificationsData() const { return _notificationsData; }
  void SetNotificationsData(HudNotificationsData data) { _notificationsData = std::move(data); }

  // Makes the notice objects. Throws ArgumentNullError without a template and ArgumentError
  // for fewer than one notice.
  void Setup();
  // In white.
  void ShowNotification(const std::string& text);
  void ShowNotification(const std::string& text, const Engyn::Color& color);

  int ActiveNotifications() const { return _activeNotifications; }
  int NotificationIndex() const { return _notificationIndex; }
  const std::vector<Engyn::Ref<HUDNotification>>& Notifications() const { return _notifications; }

 protected:
  void OnDestroy() override;

 private:
  void OnNotificationFinished(HUDNotification& notification);
  void SetCanvasEnabled(bool enabled);
  void StopListening();

  HudNotificationsData _notificationsData;
  Engyn::Ref<Engyn::Canvas> _canvas;
  std::vector<Engyn::Ref<HUDNotification>> _notifications;
  int _notificationIndex = 0;
  int _activeNotifications = 0;
  Engyn::Vector3 _firstNotificationPosition;
  Engyn::Vector3 _lastNotificationPosition;
};

}  // namespace Lanternfold::GUIControl
