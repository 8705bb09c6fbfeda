/*
 * Passes each question on to the notification model the configuration holds at that moment. The
 * getters share Current, which substitutes an empty provider when there is no configuration or no
 * model, so they need no null checks of their own.
 */
#pragma once
#include <memory>

#include "game/ads-notifications/IGameNotificationDataProvider.hpp"
#include "game/ads-notifications/NotificationModel.hpp"
#include "game/model/ConfigModel.hpp"

// The configuration's notification settings as the container answers them: read through the
// configuration at each use, since every parse of it makes a new model.
class ConfigNotificationDataProvider : public Engyn::Object, public IGameNotificationDataProvider {
 public:
  explicit ConfigNotificationDataProvider(std::shared_ptr<ConfigModel> config) : _config(std::move(config)) {}

  std::string Title() const override { return Current().Title(); }
  int32_t MaxOffsetSeconds() const override { return Current().MaxOffsetSeconds(); }
  int32_t TotalDailyDays() const override { return Current().TotalDailyDays(); }
  int32_t LastReminderOffsetDays() const override { return Current().LastReminderOffsetDays(); }
  int32_t MaxHourToSend() const override { return Current().MaxHourToSend(); }
  int32_t MinHourToSend() const override { return Current().MinHourToSend(); }
  GameNotificationData GetNotificationData(GameNotificationType type) const override {
    return Current().GetNotificationData(type);
  }

 private:
  // Use the reference at once and do not store it: it does not keep the model alive, and a later
  // parse can replace that model.
  const IGameNotificationDataProvider& Current() const {
    // Static, so the reference returned below stays valid after the call; being const, it can be
    // shared by all instances.
    static const EmptyGameNotificationDataProvider empty;
    const auto& model = _config ? _config->NotificationData() : nullptr;
    if (model) return *model;
    return empty;
  }

  std::shared_ptr<ConfigModel> _config;
};
