#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "game/ads-notifications/IGameNotificationDataProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The local-notification settings of the "notifications" tab: rows {"key": name, "value": data},
// a later row replacing an earlier one of the same key. Missing numbers read 0, missing texts
// empty; a row or value of the wrong kind reads as its default with one warning; the sending
// hours are kept within 0 to 23.
class NotificationModel : public Engyn::Object, public IGameNotificationDataProvider {
 public:
  static constexpr const char* GeneralKey = "general_notification_data";
  static constexpr const char* TitleKey = "title";
  static constexpr const char* MaxOffsetSecondsKey = "max_offset_seconds";
  static constexpr const char* TotalDailyDaysKey = "total_daily_days";
  static constexpr const char* TotalTimeToRelaxDaysKey = "total_time_to_relax_days";
  static constexpr const char* MaxHourToSendKey = "max_hour_to_send";
  static constexpr const char* MinHourToSendKey = "min_hour_to_send";

  explicit NotificationModel(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> data);

  // The tab as it came.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Data() const { return _data; }

  std::string Title() const override { return _title; }
  int32_t MaxOffsetSeconds() const override { return _maxOffsetSeconds; }
  int32_t TotalDailyDays() const override { return _totalDailyDays; }
  int32_t LastReminderOffsetDays() const override { return _lastReminderOffsetDays; }
  int32_t MaxHourToSend() const override { return _maxHourToSend; }
  int32_t MinHourToSend() const override { return _minHourToSend; }
  GameNotificationData GetNotificationData(GameNotificationType type) const override;

  // The row key of each kind's data.
  static const char* RowKey(GameNotificationType type);

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _data;
  std::string _title;
  int32_t _maxOffsetSeconds = 0;
  int32_t _totalDailyDays = 0;
  int32_t _lastReminderOffsetDays = 0;
  int32_t _maxHourToSend = 0;
  int32_t _minHourToSend = 0;
  std::map<GameNotificationType, GameNotificationData> _notifications;
};
