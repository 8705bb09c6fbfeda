#include "game/ads-notifications/GameNotificationManager.hpp"

#include <algorithm>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/progression/DailyGoalManager.hpp"

using Lanternfold::Notifications::Notification;
using Lanternfold::Utils::DateTime;
using Lanternfold::Utils::TimeSpan;
using Lanternfold::Utils::TimeUtils;

std::vector<Notification> GameNotificationManager::Notifications() {
  _notifications.clear();
  if (_initialized) AddNewDailyGoalNotification();
  return _notifications;
}

void GameNotificationManager::AddNewDailyGoalNotification() {
  if (!_dailyGoalManager || !_dailyGoalManager->Enabled() || !_dailyGoalManager->IsUnlocked()) return;
  const GameNotificationData data =
      _dataProvider ? _dataProvider->GetNotificationData(GameNotificationType::NEW_DAILY_GOAL)
                    : GameNotificationData{};
  const DateTime moment = EnsureQuietHours(_dailyGoalManager->GetNextDailyGoalStartTime());
  Lanternfold::Base::Log::d("AddNewDailyGoalNotification== " +
                            Lanternfold::Utils::Format("{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}",
                                                       moment.Year(), moment.Month(), moment.Day(),
                                                       moment.Hour(), moment.Minute(), moment.Second()));
  AddNotification(moment, Localized(data.Message), GenericChannel, NewDailyGoalDeepLink);
}

DateTime GameNotificationManager::EnsureQuietHours(const DateTime& moment) const {
  const int32_t minHour = _dataProvider ? _dataProvider->MinHourToSend() : 0;
  const int32_t maxHour = _dataProvider ? _dataProvider->MaxHourToSend() : 0;
  const int hour = moment.Hour();
  if (minHour < hour && hour < maxHour) return moment;
  DateTime quiet = DailyGoalManager::NowLocal().Date() + TimeSpan(minHour, 0, 0);
  return hour >= minHour ? quiet.AddDays(1) : quiet;
}

void GameNotificationManager::AddNotification(const DateTime& moment, const std::string& text,
                                              const char* channel, const char* deepLink) {
  int64_t delay = TimeUtils::GetTimestamp(moment) - TimeUtils::GetTimestamp(DailyGoalManager::NowLocal());
  if (delay <= 0) return;
  Notification notification(std::max(delay, MinimumDelaySeconds), Notification::OffsetType::Positive);
  notification.Title = Localized(_dataProvider ? _dataProvider->Title() : std::string());
  notification.Message = text;
  notification.ChannelID = channel;
  notification.ExtraDataKeys = ExtraDataKey;
  notification.ExtraDataValues = deepLink;
  _notifications.push_back(std::move(notification));
}

std::string GameNotificationManager::Localized(const std::string& key) const {
  return Lanternfold::Locale::LocalizeTextKey(key).Localize(_localizationManager);
}
