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
  // Reminders are sent strictly between these hours.
  virtual int32_t MaxHourToSend() const { return 0; }
  virtual int32_t MinHourToSend() const { return 0; }
  virtual GameNotificationData GetNotificationData(GameNotificationType type) const {
    (void)type;
    return {};
  }
};

// No notification settings: no hour is outside the quiet hours, every text is empty.
class EmptyGameNotificationDataProvider : public Engyn::Object, public IGameNotificationDataProvider {};
