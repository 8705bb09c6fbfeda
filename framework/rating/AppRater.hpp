/*
 * Holds counters, dates and answer flags in one attribute dictionary and compares them with public
 * threshold fields to decide whether the player may be asked. Injection fills device info and
 * storage, passes app events and the GUI through their setters, and names Init as the initializer.
 * Counting calls and returns from the background raise the counters and may lead to a prompt; the
 * GUI sends the answer back through OnRequestResult, which updates the same record.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/rating/IAppRater.hpp"
#include "framework/rating/IAppRaterGUI.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Rating {

// Counts the app's uses (returns from the background) and the game's significant events, and
// asks its GUI when enough of both, enough days and the player's level allow it. The record lives
// in the "volatile" storage under "AppRaterInfo"; a new app version starts a new one.
class AppRater : public Engyn::Object,
                 public IAppRater,
                 public virtual Engyn::IDisposable,
                 public std::enable_shared_from_this<AppRater> {
 public:
  // The installer's settings carry these same numbers as their own literals and overwrite the
  // fields, so a changed default has to be changed there too.
  static constexpr int32_t DefaultUsesUntilPrompt = 20;
  // At -1 the event goal holds even with no event counted.
  static constexpr int32_t DefaultEventsUntilPrompt = -1;
  static constexpr int64_t DefaultDaysUntilPrompt = 30;
  static constexpr int64_t DefaultDaysBeforeReminding = 1;
  static constexpr int32_t DefaultUserLevelUntilPrompt = 20;
  // At -1 prompts are not capped; a count of 0 still lets one through.
  static constexpr int32_t DefaultMaxPromptsPerDay = -1;
  // Settings are in days but stored dates are in seconds: 30 days are 2592000 seconds.
  static constexpr int64_t DayInSeconds = 86400;
  static constexpr const char* StorageKey = "AppRaterInfo";

  struct Keys {
    static constexpr const char* CurrentVersion = "CurrentVersion";
    static constexpr const char* FirstUseDate = "firstUseDate";
    // Despite its name this holds the uses counted so far: it starts at 0 and rises, and is
    // compared with the setting of the same name.
    static constexpr const char* UsesUntilPrompt = "usesUntilPrompt";
    static constexpr const char* EventsUntilPrompt = "eventsUntilPrompt";
    static constexpr const char* RatedCurrentVersion = "ratedCurrentVersion";
    static constexpr const char* RatedAnyVersion = "ratedAnyVersion";
    static constexpr const char* DeclineToRate = "declineToRate";
    // 0 until the player answers "Later", then the time of that answer.
    static constexpr const char* ReminderRequestDate = "reminderRequestDate";
    static constexpr const char* PromptsLastDay = "promptsLastDay";
    // Start of the window in which promptsLastDay counts; a check more than a day later opens a
    // new window.
    static constexpr const char* DateStartLastDay = "dateStartLastDay";
  };

  static void DescribeDependencies(Dependency::InjectionDescriptor<AppRater>& d) {
    d.Field(&AppRater::_deviceInfo, Dependency::RequiredDependency());
    d.Field(&AppRater::_storage, Dependency::RequiredDependency("volatile"));
    // App events and the GUI go through setters, not fields, because setting them does work, such
    // as moving the background handler. App events are optional; without them uses are counted
    // only by direct calls.
    d.Property(&AppRater::AppEvents, &AppRater::SetAppEvents, Dependency::OptionalDependency());
    d.Property(&AppRater::GUI, &AppRater::SetGUI, Dependency::RequiredDependency());
    d.Initializer(&AppRater::Init);
  }

  AppRater() = default;
  ~AppRater() override;

  // Settings.
  int32_t UsesUntilPrompt = DefaultUsesUntilPrompt;
  // Read at each check, so a change after Init takes effect at once.
  int32_t EventsUntilPrompt = DefaultEventsUntilPrompt;
  int64_t DaysUntilPrompt = DefaultDaysUntilPrompt;
  // Counted from the "Later" answer; 0 lets the very next check ask again.
  int64_t DaysBeforeReminding = DefaultDaysBeforeReminding;
  int32_t UserLevelUntilPrompt = DefaultUserLevelUntilPrompt;
  int32_t MaxPromptsPerDay = DefaultMaxPromptsPerDay;
  // False switches off the counting of returns as well as the prompt after them.
  bool PromptAfterBackground = true;
  bool AnyVersionRateIsValid = false;

  // For tests and the installer: what injection fills.
  void SetDeviceInfo(std::shared_ptr<Hardware::IDeviceInfo> info) { _deviceInfo = std::move(info); }
  void SetStorage(std::shared_ptr<Attributes::IAttrStorage> storage) { _storage = std::move(storage); }
  const std::shared_ptr<AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the return-from-background handler (priority 0) to the new app events.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> events);
  const std::shared_ptr<IAppRaterGUI>& GUI() const { return _gui; }
  // Accepts null; ShowRateView then counts no prompt.
  void SetGUI(std::shared_ptr<IAppRaterGUI> gui);
  const GetUserLevelDelegate& GetUserLevel() const { return _getUserLevel; }

  void SetGetUserLevel(GetUserLevelDelegate getUserLevel) override {
    _getUserLevel = std::move(getUserLevel);
  }
  void ShowRateView() override;
  // The use is counted either way; the flag only decides whether the conditions are then checked
  // and the question shown within this call.
  void IncrementUsesCounts(bool canPromptForRating) override;
  void IncrementEventCounts(bool canPromptForRating) override;
  void ResetStatistics() override;
  // Can arrive from inside ShowRateView, since a GUI may answer before its Show returns.
  void OnRequestResult(RateRequestResult result) override;
  void AddOnRequestResultAction(const Engyn::Action<>& action) override { _onRequestResult.Add(action); }
  void RemoveOnRequestResultAction(const Engyn::Action<>& action) override {
    _onRequestResult.Remove(action);
  }

  // The day check; run by the container after injection.
  void Init();
  void Dispose() override;
  bool RatingConditionsHaveBeenMet();
  bool IsConnectedToNetwork() const;
  bool HasRatedAnyVersion() const;
  virtual void RemoveKeys();
  void RemoveKey(const std::string& key);
  std::string ToString() const override;
  // The record in memory (tests, the console).
  const Attributes::AttrPtr<Attributes::AttrDic>& Record() const { return _appRaterInfo; }

 protected:
  virtual bool PreRatingCustomConditionsHaveBeenMet();

 private:
  std::string AppVersion() const;
  void CheckDayReset();
  void IncrementCount(bool uses, bool events);
  // Loads the stored record into memory; false when none is stored. A damaged one is mended.
  bool LoadRecord();
  void SaveRecord();
  void SaveFirstUseDefaults();
  bool PreRatingConditionsHaveBeenMet();
  Engyn::Action<> BackgroundAction();
  void OnWasOnBackground();

  int64_t Long(const char* key) const;
  int32_t Int(const char* key) const;
  bool Flag(const char* key) const;

  std::shared_ptr<Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<Attributes::IAttrStorage> _storage;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  Attributes::AttrPtr<Attributes::AttrDic> _appRaterInfo = Attributes::MakeAttr<Attributes::AttrDic>();
  std::shared_ptr<IAppRaterGUI> _gui;
  GetUserLevelDelegate _getUserLevel;
  Engyn::Event<> _onRequestResult;
};

}  // namespace Lanternfold::Rating
