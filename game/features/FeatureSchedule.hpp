#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"

// Times of schedule rows are 64-bit seconds of configuration values: sums saturate instead of
// wrapping, and dates are worked out only inside the years 1 to 9999.
namespace FeatureTime {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kSecondsPerDay = 86400;
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59, seconds from 1970-01-01.
constexpr int64_t kFirstDate = -62135596800;
constexpr int64_t kLastDate = 253402300799;

int64_t AddSaturated(int64_t a, int64_t b);
int64_t SubtractSaturated(int64_t a, int64_t b);
int64_t ClampToDates(int64_t timestamp);
// Midnight of the timestamp's day (read as UTC) and its weekday (Sunday 0), after the clamp.
int64_t Midnight(int64_t timestamp);
int WeekDay(int64_t timestamp);
}  // namespace FeatureTime

// One timing rule of a row: the period that matters at `now`, in the row's clock.
class IScheduleSettings {
 public:
  virtual ~IScheduleSettings() = default;
  virtual void GetClosestActivePeriod(int64_t nowTimestamp, int64_t& startTimestamp,
                                      int64_t& endTimestamp) const = 0;
  // The period that names the occurrence (its saved id): the period itself unless a rule restarts
  // it at every evaluation.
  virtual void GetOccurrencePeriod(int64_t startTimestamp, int64_t endTimestamp, int64_t& occurrenceStart,
                                   int64_t& occurrenceEnd) const {
    occurrenceStart = startTimestamp;
    occurrenceEnd = endTimestamp;
  }
};

// "timestamps" (and "start_duration"): a fixed period.
class ScheduleTimestamps : public IScheduleSettings {
 public:
  ScheduleTimestamps(int64_t startTimestamp, int64_t endTimestamp)
      : _startTimestamp(startTimestamp), _endTimestamp(endTimestamp) {}
  void GetClosestActivePeriod(int64_t nowTimestamp, int64_t& startTimestamp,
                              int64_t& endTimestamp) const override;

 protected:
  int64_t _startTimestamp;
  int64_t _endTimestamp;
};

class ScheduleStartTimestampAndDuration : public ScheduleTimestamps {
 public:
  ScheduleStartTimestampAndDuration(int64_t startTimestamp, int64_t durationSeconds)
      : ScheduleTimestamps(startTimestamp, FeatureTime::AddSaturated(startTimestamp, durationSeconds)) {}
};

// "week_day": every week from a weekday and a time of day.
class ScheduleWeekDayAndDuration : public IScheduleSettings {
 public:
  ScheduleWeekDayAndDuration(int dayOfWeek, int64_t startTimeInSeconds, int64_t durationInSeconds)
      : _dayOfWeek(dayOfWeek),
        _startTimeInSeconds(startTimeInSeconds),
        _durationInSeconds(durationInSeconds) {}
  void GetClosestActivePeriod(int64_t nowTimestamp, int64_t& startTimestamp,
                              int64_t& endTimestamp) const override;

 private:
  int _dayOfWeek;
  int64_t _startTimeInSeconds;
  int64_t _durationInSeconds;
};

// A rule that starts at the moment of evaluation while its condition holds.
class ScheduleStartNowConditional : public IScheduleSettings {
 public:
  explicit ScheduleStartNowConditional(int64_t durationInSeconds) : _durationInSeconds(durationInSeconds) {}
  void GetClosestActivePeriod(int64_t nowTimestamp, int64_t& startTimestamp,
                              int64_t& endTimestamp) const override;
  virtual bool IsValidSchedule(int64_t nowTimestamp) const = 0;
  // The next start after now; the largest timestamp when there is none.
  virtual int64_t GetFutureValidStartTimestamp(int64_t nowTimestamp) const = 0;

 protected:
  int64_t _durationInSeconds;
};

// "active_week_days": starts now on an active weekday, else at the next active day's midnight.
class ScheduleStartNowWeekPeriod : public ScheduleStartNowConditional {
 public:
  ScheduleStartNowWeekPeriod(std::set<int> activeDays, int64_t durationInSeconds)
      : ScheduleStartNowConditional(durationInSeconds), _activeDays(std::move(activeDays)) {}
  bool IsValidSchedule(int64_t nowTimestamp) const override;
  int64_t GetFutureValidStartTimestamp(int64_t nowTimestamp) const override;
  // The start moves with every evaluation; the occurrence is the active day's, from its midnight,
  // so a feature's progress survives a reload on that day.
  void GetOccurrencePeriod(int64_t startTimestamp, int64_t endTimestamp, int64_t& occurrenceStart,
                           int64_t& occurrenceEnd) const override;

 private:
  std::set<int> _activeDays;
};

// One parsed row of a feature's "schedule" list.
class FeatureSchedule {
 public:
  enum class TimeType : int32_t { Server = 0, Local = 1 };

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> FullData;
  TimeType TimeMode = TimeType::Server;
  int64_t PreviewTimeSeconds = 0;
  int32_t TimeSettingsHash = 0;
  // None when the row has no valid rule.
  std::shared_ptr<const IScheduleSettings> Settings;

  // 0 to 0 without a rule.
  void GetClosestActivePeriod(int64_t nowTimestamp, int64_t& startTimestamp, int64_t& endTimestamp) const;
};

// Reads one rule's dictionary.
class IFeatureSettingsParser {
 public:
  virtual ~IFeatureSettingsParser() = default;
  virtual std::string_view Key() const = 0;
  virtual std::shared_ptr<const IScheduleSettings> Parse(
      const Lanternfold::Attributes::AttrDic& settings) const = 0;
};

class ScheduleTimestampsParser final : public IFeatureSettingsParser {
 public:
  std::string_view Key() const override { return "timestamps"; }
  std::shared_ptr<const IScheduleSettings> Parse(
      const Lanternfold::Attributes::AttrDic& settings) const override;
};

class ScheduleStartTimestampAndDurationParser final : public IFeatureSettingsParser {
 public:
  std::string_view Key() const override { return "start_duration"; }
  std::shared_ptr<const IScheduleSettings> Parse(
      const Lanternfold::Attributes::AttrDic& settings) const override;
};

class ScheduleWeekDayAndDurationParser final : public IFeatureSettingsParser {
 public:
  std::string_view Key() const override { return "week_day"; }
  std::shared_ptr<const IScheduleSettings> Parse(
      const Lanternfold::Attributes::AttrDic& settings) const override;
};

class ScheduleStartNowWeekPeriodParser final : public IFeatureSettingsParser {
 public:
  std::string_view Key() const override { return "active_week_days"; }
  std::shared_ptr<const IScheduleSettings> Parse(
      const Lanternfold::Attributes::AttrDic& settings) const override;
};

// Rows of feature schedules; every fault of a row is logged and the row still parses.
class FeatureScheduleParser {
 public:
  using AttrNode = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>;

  static std::shared_ptr<const FeatureSchedule> Parse(const AttrNode& attrSchedule);
  static FeatureSchedule::TimeType ParseTimeType(const Lanternfold::Attributes::AttrDic& attrSchedule);
  static int64_t ParsePreviewTime(const Lanternfold::Attributes::AttrDic& attrSchedule);
  static std::shared_ptr<const IScheduleSettings> ParseSettings(
      const Lanternfold::Attributes::AttrDic& attrSchedule, int32_t& settingsConfigHash);
  static int32_t CalculateScheduleHash(FeatureSchedule::TimeType timeType, int32_t settingsConfigHash);
};
