#pragma once
#include <cstdint>
#include <string>

#include "game/ads-notifications/GameNotificationData.hpp"
#include "game/ads-notifications/GameNotificationType.hpp"
#include "platform/engyn/core/Object.hpp"

// What the local notifications read of the configuration to build their reminders.
class IGameNotificationDataProvider {
 public:
  virtual ~IGameNotificationDataProvider() = default;
  // The localisation key of every notification's title.
  virtual std::string Title() const { return {}; }
  // The largest random delay added to each notification.
  virtual int32_t MaxOffsetSeconds() const { return 0; }
  // How many daily-reward reminders, one a day.
  virtual int32_t TotalDailyDays() const { return 0; }
  // The day of the last-resort reminder.
  virtual int32_t LastReminderOffsetDays() const { return 0; }
  // Reminders are sent strictly between these hours.
  virtual int32_t MaxHourToSend() const { return 0; }
  virtual int32_t MinHourToSend() const { return 0; }
  virtual GameNotificationData GetNotificationData(GameNotificationType type) const {
    (void)type;
    return {};
  }
};

// No notification settings: no day counts, every moment moves out of the (empty) sending hours,
// every text is empty.
class EmptyGameNotificationDataProvider : public Engyn::Object, public IGameNotificationDataProvider {};
