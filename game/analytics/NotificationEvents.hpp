#pragma once

class CacheNotificationModel;
class TrackingContext;

// The events of push notifications: one sent, one the game was opened from.
class NotificationEvents {
 public:
  static constexpr const char* _kEventNotification = "push_notification_sent";
  static constexpr const char* _kEventNotificationClick = "push_notification_click";

  explicit NotificationEvents(const TrackingContext& context) : _context(context) {}

  void TrackNotification(const CacheNotificationModel& notificationModel);
  void TrackOpenFromNotification(const CacheNotificationModel& notificationModel);

 private:
  const TrackingContext& _context;
};
