/*
 * Builds the list of local notifications on request: Notifications empties the last list and, when
 * allowed, runs one Add method per kind of reminder. These turn settings and game state into
 * moments and hand them to AddNotification, which stores each as a delay counted from _now, read
 * once per build so that the delays share one origin. CapList then trims the list and WriteCache
 * stores what is left. Init must come first, since it supplies the data provider the build relies
 * on. The app events drive the restart flag and the status report.
 */
#include "game/ads-notifications/GameNotificationManager.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <optional>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/CacheNotificationCollectionModel.hpp"
#include "game/ads-notifications/NotificationModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelExtension.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold;
using Notifications::Notification;
using Utils::DateTime;
using Utils::TimeSpan;
using Utils::TimeUtils;

namespace {

constexpr const char* Tag = "Notifications";

// Takes fractions of an hour: 9.5 added to a midnight gives 09:30.
DateTime Hours(const DateTime& moment, double hours) {
  return moment.Add(TimeSpan::FromHours(hours));
}

// "hh:mm" with hours 0 to 23 and minutes 0 to 59; none for anything else.
std::optional<TimeSpan> ParseRepeatTime(const Attributes::AttrDic& data) {
  const Attributes::AttrPtr<Attributes::Attr> node = data.Get(GameNotificationManager::RepeatTimeKey);
  if (!node || !node->IsValue() || node->AsValue()->AttrValueType() != Attributes::AttrValueType::STRING)
    return std::nullopt;
  const std::string text = node->AsValue()->ToString();
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  // The whole part must be digits that from_chars consumes, so "18:30:00" fails on its minutes
  // part "30:00" and "18:" fails on an empty one. Leading zeros are not required: "9:5" reads as
  // 09:05.
  auto number = [](std::string_view part) -> std::optional<int> {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
  };
  const auto hours = number(std::string_view(text).substr(0, colon));
  const auto minutes = number(std::string_view(text).substr(colon + 1));
  if (!hours || !minutes || *hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59) return std::nullopt;
  return TimeSpan(*hours, *minutes, 0);
}

// Anything but a whole number counts as 0, which leaves AddRepeatSeries with its first
// notification alone. A missing or empty value is normal and stays silent; a text or a fraction is
// logged.
int64_t RepeatDays(const Attributes::AttrDic& data) {
  const Attributes::AttrPtr<Attributes::Attr> node = data.Get(GameNotificationManager::RepeatDaysKey);
  if (!node || !node->IsValue()) return 0;
  switch (node->AsValue()->AttrValueType()) {
    case Attributes::AttrValueType::INT:
    case Attributes::AttrValueType::LONG:
      return node->AsValue()->ToLong();
    case Attributes::AttrValueType::EMPTY:
      return 0;
    default:
      Base::Log::w(Tag, "\"repeat_days\" is not a whole number: 0");
      return 0;
  }
}

}  // namespace

// The two actions are bound once and kept as members, so that Dispose can hand Remove the same
// ones that were added.
GameNotificationManager::GameNotificationManager()
    : _loaded(Engyn::Action<>::Bind(this, &GameNotificationManager::OnGameWasLoaded)),
      _restart(Engyn::Action<>::Bind(this, &GameNotificationManager::OnGameWillRestart)) {}

GameNotificationManager::~GameNotificationManager() {
  Dispose();
}

// Runs as the injection's initializer, when _appEvents is already filled in. The pointer is passed
// by value, so SetAppEvents works on its own copy while it replaces the member.
void GameNotificationManager::Start() {
  SetAppEvents(_appEvents);
}

void GameNotificationManager::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  // Must run before _appEvents is replaced: the handlers have to leave the source they were added
  // to.
  Dispose();
  _appEvents = std::move(appEvents);
  if (!_appEvents) return;
  _appEvents->GameWasLoaded().Add(kGameLoadedPriority, _loaded);
  _appEvents->GameWillRestart().Add(kGameWillRestartPriority, _restart);
  _subscribed = true;
}

void GameNotificationManager::Dispose() {
  // The flag makes a second call harmless, as when the destructor follows an explicit Dispose.
  if (!_subscribed || !_appEvents) return;
  _appEvents->GameWasLoaded().Remove(_loaded);
  _appEvents->GameWillRestart().Remove(_restart);
  _subscribed = false;
}

void GameNotificationManager::Init(std::shared_ptr<GameModel> game, std::shared_ptr<PlayerModel> player,
                                   std::shared_ptr<IGameNotificationDataProvider> dataProvider) {
  _gameModel = std::move(game);
  _playerModel = std::move(player);
  // A missing provider becomes an empty one, so the Add methods can use the pointer without a
  // check after Init.
  _notificationDataProvider =
      dataProvider ? std::move(dataProvider) : std::make_shared<EmptyGameNotificationDataProvider>();
  _initialized = true;
  // The factory has to be set before Init; without one, a popup manager from an earlier Init is
  // let go.
  _popupManager = _popupManagerFactory ? _popupManagerFactory(_gameModel, _playerModel) : nullptr;
  Notification::SetDefaultMaxOffset(_notificationDataProvider->MaxOffsetSeconds());
}

// Builds afresh on each call. When a condition fails the result is empty, and the cached
// preference keeps what the last build wrote, since WriteCache runs only as part of a build.
std::vector<Notification> GameNotificationManager::Notifications() {
  _notifications.clear();
  if (_initialized && AreNotificationsEnabled() && !_gameWillRestart) AddAllGameNotifications();
  return _notifications;
}

bool GameNotificationManager::AreNotificationsEnabled() const {
  // Before a player or settings exist, the switch counts as on.
  const auto* settings = _playerModel ? _playerModel->Profile.Settings().get() : nullptr;
  const bool switchedOn = !settings || settings->NotificationsEnabled;
  // Without platform services (tools, tests of other parts) only the player's switch counts.
  return switchedOn && (!_notificationServices || _notificationServices->UserAllows());
}

void GameNotificationManager::OnGameWasLoaded() {
  _gameWillRestart = false;
  // Looked up at the load, not injected: the tracker's own services come after this manager's.
  auto tracker = Dependency::Services::Find<ServerSync::IEventTracker>();
  if (!tracker) return;
  // The event's data is nested, as in {"notification": {"enabled": true}}.
  auto status = Attributes::MakeAttr<Attributes::AttrDic>();
  status->SetValue("enabled", AreNotificationsEnabled());
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  data->Set("notification", status);
  tracker->TrackEvent(StatusEvent, data, nullptr);
}

void GameNotificationManager::OnGameWillRestart() {
  _gameWillRestart = true;
}

// Before Init this gives default settings: time 0, no text and no row.
GameNotificationData GameNotificationManager::Data(GameNotificationType type) const {
  return _notificationDataProvider ? _notificationDataProvider->GetNotificationData(type)
                                   : GameNotificationData{};
}

DateTime GameNotificationManager::Now() const {
  return _building ? _now : DateUtils::NowLocal();
}

void GameNotificationManager::AddAllGameNotifications() {
  _now = DateUtils::NowLocal();
  // From here Now() answers _now, so the quiet hours and the delays are worked out from the same
  // moment even if the clock moves on during the build.
  _building = true;
  AddWordHintNotification();
  AddDailyRewardNotifications();
  AddDailyPuzzleNotifications();
  AddLastReminderNotification();
  AddNoAdsExpireNotification();
  AddRescueNotifications();
  AddNewDailyGoalNotification();
  // Capping comes before the cache is written, so the cache holds the same notifications as the
  // returned list.
  CapList();
  WriteCache();
  _building = false;
}

// Picks the shortest word not yet found in the saved level, or an empty string when there is
// nothing to hint at. The save counts only if it belongs to the highest level not completed; one
// left from another level gives no hint.
std::string GameNotificationManager::WordForHint() const {
  if (!_playerModel || !_gameModel) return {};
  const std::shared_ptr<SavedLevelModel>& saved = _playerModel->SavedLevel();
  if (!saved || saved->Level != _playerModel->HighestLevelNotCompleted()) return {};
  // Looked up at the build, not injected: the level manager's session services come after this one.
  const std::shared_ptr<LevelManager> levels =
      _levelManager ? _levelManager : Dependency::Services::Find<LevelManager>();
  if (!levels || !levels->Levels()) return {};
  const std::shared_ptr<LevelModel> level = levels->Levels()->GetLevel(saved->Level, saved->LevelModelIndex);
  if (!level) return {};
  const std::string* best = nullptr;
  size_t bestLength = std::numeric_limits<size_t>::max();
  for (const WordData& word : level->Words()) {
    if (std::find(saved->WordsFound.begin(), saved->WordsFound.end(), word.Word) != saved->WordsFound.end())
      continue;
    // Length is counted in code points, not bytes: "ÉTÉ" takes 5 bytes in UTF-8 but counts as 3,
    // so it beats "CARS" with 4. The strict comparison below lets the earlier word win a tie.
    const size_t length = Engyn::Utf8::CodePointCount(word.Word);
    if (length < bestLength) {
      best = &word.Word;
      bestLength = length;
    }
  }
  return best ? *best : std::string();
}

void GameNotificationManager::AddWordHintNotification() {
  const std::string word = WordForHint();
  if (word.empty()) return;
  const GameNotificationData data = Data(GameNotificationType::LEVEL_HINT);
  std::string text;
  // A text that fails to format drops the hint, unlike Localized, which would send the key in its
  // place.
  try {
    text = Locale::LocalizeTextKey(data.Message).AddParamText(word).Localize(_localizationManager);
  } catch (const std::exception& e) {
    Base::Log::w(Tag, std::string("the hint's text does not format: ") + e.what());
    return;
  }
  // Time is in hours from now here, not from midnight as for the daily reminders.
  AddNotification(EnsureQuietHours(Hours(_now, data.Time)), text, HintChannel,
                  GameNotificationDeepLinks::WordHint);
}

void GameNotificationManager::AddDailyRewardNotifications() {
  const GameNotificationData data = Data(GameNotificationType::DAILY_REWARD);
  const std::string text = Localized(data.Message);
  // Beyond the list's cap each later day would be dropped anyway.
  const int64_t days = std::min<int64_t>(_notificationDataProvider->TotalDailyDays(), MaxNotifications + 1);
  // Day 1 is tomorrow, counted from midnight: with a Time of 10 the first reminder falls tomorrow
  // at 10:00. These moments keep the settings' hour and do not pass through EnsureQuietHours.
  for (int64_t day = 1; day <= days; ++day)
    AddNotification(Hours(_now.Date().AddDays(static_cast<double>(day)), data.Time), text, GenericChannel,
                    GameNotificationDeepLinks::DailyReward);
}

void GameNotificationManager::AddDailyPuzzleNotifications() {
  if (!_playerModel || !_gameModel ||
      !PlayerModelExtension::IsDailyPuzzleUnlocked(*_playerModel, *_gameModel))
    return;
  const GameNotificationData data = Data(GameNotificationType::FINISH_DAILY_PUZZLE);
  const std::string text = Localized(data.Message);
  const auto& puzzles = _gameModel->DailyPuzzles();
  const std::shared_ptr<DailyPuzzleModel> today = puzzles ? puzzles->GetPuzzleForDay(_now) : nullptr;
  const auto& progress = _playerModel->Features.GetPlayerDailyPuzzleModel();
  // Today's reminder needs a puzzle that is still unfinished; if its hour has already gone by,
  // AddNotification drops it. Tomorrow's is added whatever today's state.
  if (today && progress && !progress->IsDailyPuzzleFinished(today.get()))
    AddNotification(Hours(_now.Date(), data.Time), text, HintChannel, GameNotificationDeepLinks::DailyPuzzle);
  AddNotification(Hours(_now.Date().AddDays(1), data.Time), text, HintChannel,
                  GameNotificationDeepLinks::DailyPuzzle);
}

void GameNotificationManager::AddLastReminderNotification() {
  // Shares the daily reward's settings, text and link; only the day differs, taken from the
  // provider's last-reminder offset.
  const GameNotificationData data = Data(GameNotificationType::DAILY_REWARD);
  const auto days = static_cast<double>(_notificationDataProvider->LastReminderOffsetDays());
  AddNotification(Hours(_now.Date().AddDays(days), data.Time), Localized(data.Message), GenericChannel,
                  GameNotificationDeepLinks::DailyReward);
}

void GameNotificationManager::AddNoAdsExpireNotification() {
  if (!_playerModel) return;
  const GameNotificationData data = Data(GameNotificationType::NO_ADS_EXPIRE);
  // Time is a lead in seconds before the ad removal ends: with 90000 seconds left and a Time of
  // 3600, the reminder comes 86400 seconds from now, one hour before the end. A result of 0 or
  // less means that moment has passed or no timed removal is running.
  const double left =
      static_cast<double>(QPResourcesUtils::GetResource(_playerModel.get(), ResourceType::TIMED_NO_ADS)) -
      data.Time;
  // A century at most: the moment stays on the calendar.
  if (left <= 0 || left > 3.2e9) return;
  AddNotification(EnsureQuietHours(_now.AddSeconds(left)), Localized(data.Message), GenericChannel,
                  GameNotificationDeepLinks::NoAdsExpire);
}

void GameNotificationManager::AddRescueNotifications() {
  const std::shared_ptr<SavingAnimalModel> rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal() : nullptr;
  if (!rescue) return;
  // The three checks are independent, so one rescue can start several series in the same build.
  if (rescue->HasAnimalInProgress())
    AddRepeatSeries(GameNotificationType::ANIMAL_INCOMPLETE, GameNotificationDeepLinks::AnimalIncomplete);
  if (rescue->CurrentAnimalNearlyDone())
    AddRepeatSeries(GameNotificationType::ANIMAL_NEARLY_DONE, GameNotificationDeepLinks::AnimalNearlyDone);
  if (rescue->CurrentRegionNearlyDone())
    AddRepeatSeries(GameNotificationType::REGION_NEARLY_DONE, GameNotificationDeepLinks::RegionNearlyDone);
}

void GameNotificationManager::AddRepeatSeries(GameNotificationType type, const char* deepLink) {
  const GameNotificationData data = Data(type);
  // Time is in seconds for these kinds, and 0 or less switches the series off, repeats included.
  if (data.Time <= 0) return;
  const auto row = data.Data ? data.Data : Attributes::MakeAttr<Attributes::AttrDic>();
  const int64_t days = std::min<int64_t>(RepeatDays(*row), MaxNotifications + 1);
  std::optional<TimeSpan> at;
  // The repeat time is read before anything is added, so that a bad one drops the first
  // notification too. With no repeat days it is not read at all and cannot spoil the series.
  if (days >= 1) {
    at = ParseRepeatTime(*row);
    if (!at) {
      Base::Log::w(Tag, Utils::Format("\"{0}\" of \"{1}\" is not hours:minutes: its series is skipped",
                                      RepeatTimeKey, NotificationModel::RowKey(type)));
      return;
    }
  }
  const std::string text = Localized(data.Message);
  AddNotification(EnsureQuietHours(_now.AddSeconds(data.Time)), text, GenericChannel, deepLink);
  if (days < 1) return;
  // `at` is set here, since days is at least 1. With "18:00" and 3 days, a build at 19:30 finds
  // today's moment gone and repeats at 18:00 tomorrow and on the two days after; a build at 17:00
  // starts today.
  DateTime repeat = _now.Date().Add(*at);
  if (repeat <= _now) repeat = repeat.AddDays(1);
  for (int64_t day = 0; day < days; ++day)
    AddNotification(EnsureQuietHours(repeat.AddDays(static_cast<double>(day))), text, GenericChannel,
                    deepLink);
}

void GameNotificationManager::AddNewDailyGoalNotification() {
  if (!_dailyGoalManager || !_dailyGoalManager->Enabled() || !_dailyGoalManager->IsUnlocked()) return;
  // Only the text comes from these settings; the moment is the goal manager's and the row's Time
  // is not used.
  const GameNotificationData data = Data(GameNotificationType::NEW_DAILY_GOAL);
  const DateTime moment = EnsureQuietHours(_dailyGoalManager->GetNextDailyGoalStartTime());
  Base::Log::d("AddNewDailyGoalNotification== " +
               Utils::Format("{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", moment.Year(), moment.Month(),
                             moment.Day(), moment.Hour(), moment.Minute(), moment.Second()));
  AddNotification(moment, Localized(data.Message), GenericChannel, GameNotificationDeepLinks::NewDailyGoal);
}

DateTime GameNotificationManager::EnsureQuietHours(const DateTime& moment) const {
  const int32_t minHour = _notificationDataProvider ? _notificationDataProvider->MinHourToSend() : 0;
  const int32_t maxHour = _notificationDataProvider ? _notificationDataProvider->MaxHourToSend() : 0;
  const int hour = moment.Hour();
  // Only the hour is compared, and both ends are excluded. For sending hours 9 and 21, a moment
  // today at 10:15 or 20:59 stays, 08:30 moves to 09:00 today, and 21:00 moves to 09:00 tomorrow.
  if (minHour < hour && hour < maxHour) return moment;
  const DateTime quiet = Now().Date() + TimeSpan(minHour, 0, 0);
  return hour >= minHour ? quiet.AddDays(1) : quiet;
}

void GameNotificationManager::AddNotification(const DateTime& moment, const std::string& text,
                                              const char* channel, const char* deepLink) {
  const int64_t delay = TimeUtils::GetTimestamp(moment) - TimeUtils::GetTimestamp(Now());
  // Callers lean on this check and pass moments of today without testing whether they have gone
  // by.
  if (delay <= 0) return;
  // Looked up at each use, not injected: the crash reporter's services come after this manager's.
  if (auto breadcrumbs = Dependency::Services::Find<Crash::IBreadcrumbManager>())
    breadcrumbs->Log(std::string("[Notification] message: ") + text + " | extraDataKeys: " + ExtraDataKey +
                     " | extraDataValues: " + deepLink);
  // A delay of 2 seconds becomes 5; one of 60 stays.
  Notification notification(std::max(delay, MinimumDelaySeconds), Notification::OffsetType::Positive);
  notification.Title =
      Localized(_notificationDataProvider ? _notificationDataProvider->Title() : std::string());
  notification.Message = text;
  notification.ChannelID = channel;
  notification.ExtraDataKeys = ExtraDataKey;
  notification.ExtraDataValues = deepLink;
  _notifications.push_back(std::move(notification));
}

void GameNotificationManager::CapList() {
  // Past this line there are more than MaxNotifications delays, so the index used for nth_element
  // exists.
  if (_notifications.size() <= MaxNotifications) return;
  // The latest moments go first; the rest keep their order.
  std::vector<int64_t> delays;
  for (const Notification& n : _notifications) delays.push_back(n.FireDelay());
  std::vector<int64_t> sorted = delays;
  // Puts the 64th smallest delay in its sorted place without sorting the rest. It works on a copy,
  // because `delays` must keep matching _notifications by index.
  std::nth_element(sorted.begin(), sorted.begin() + (MaxNotifications - 1), sorted.end());
  const int64_t last = sorted[MaxNotifications - 1];
  // Starts as the number of delays below the limit, then counts the kept ones equal to it, so ties
  // cannot push the list over the cap. With 60 below and 6 equal, the first 4 of the equal ones
  // stay and the other 2 go.
  size_t atLast =
      static_cast<size_t>(std::count_if(delays.begin(), delays.end(), [&](int64_t d) { return d < last; }));
  std::vector<Notification> kept;
  for (size_t i = 0; i < _notifications.size(); ++i) {
    if (delays[i] < last || (delays[i] == last && atLast < MaxNotifications)) {
      if (delays[i] == last) ++atLast;
      kept.push_back(std::move(_notifications[i]));
    }
  }
  // Moving elements out leaves the old vector's size as it was, so both counts are still right
  // here; after the assignment below they would not be.
  Base::Log::w(Tag, Utils::Format("{0} notifications: the latest {1} are dropped", _notifications.size(),
                                  _notifications.size() - kept.size()));
  _notifications = std::move(kept);
}

// A failure here is logged and goes no further: it costs the cached copy, while the list itself is
// still returned.
void GameNotificationManager::WriteCache() const {
  try {
    CacheNotificationCollectionModel cache;
    const int64_t now = TimeUtils::GetTimestamp(_now);
    for (const Notification& n : _notifications) {
      CacheNotificationModel item;
      // FireDelay is relative, so the build's moment is added to give a point in time that still
      // means something when the cache is read later.
      item.TimeMilli = now + n.FireDelay();
      item.Message = n.Message;
      item.ChannelId = n.ChannelID;
      if (n.ExtraDataKeys && !n.ExtraDataKeys->empty()) item.DeepLink = n.ExtraDataValues.value_or("");
      cache.Add(item);
    }
    Engyn::Prefs::Current().SetString(CachePrefsKey, cache.ToJson());
  } catch (const std::exception& e) {
    Base::Log::e(Tag, std::string("the notifications' cache was not written: ") + e.what());
  }
}

// Falls back to the key when the text does not format, so a bad translation costs the wording and
// not the notification.
std::string GameNotificationManager::Localized(const std::string& key) const {
  try {
    return Locale::LocalizeTextKey(key).Localize(_localizationManager);
  } catch (const std::exception& e) {
    Base::Log::w(Tag, "the text of \"" + key + "\" does not format: " + e.what());
    return key;
  }
}
