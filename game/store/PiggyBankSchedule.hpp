#pragma once
#include <cstdint>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

// One weekly window: from a second of a weekday's local day, for a number of seconds.
class PiggyBankSchedule {
 public:
  PiggyBankSchedule(int dayOfWeek, int64_t startTime, int64_t duration)
      : _dayOfWeek(dayOfWeek), _startTime(startTime), _duration(duration) {}
  // Sunday 0 to Saturday 6.
  int DayOfWeek() const { return _dayOfWeek; }
  int64_t StartTime() const { return _startTime; }
  int64_t Duration() const { return _duration; }

 private:
  int _dayOfWeek;
  int64_t _startTime;
  int64_t _duration;
};

// The windows in configuration order; read-only once made.
class PiggyBankScheduleModel {
 public:
  PiggyBankScheduleModel() = default;
  explicit PiggyBankScheduleModel(std::vector<PiggyBankSchedule> schedules)
      : _schedules(std::move(schedules)) {}
  std::vector<PiggyBankSchedule>::const_iterator begin() const { return _schedules.begin(); }
  std::vector<PiggyBankSchedule>::const_iterator end() const { return _schedules.end(); }
  size_t size() const { return _schedules.size(); }

 private:
  std::vector<PiggyBankSchedule> _schedules;
};

// {"start_week_day": "mon", "start_time": 72000, "duration": 7200}. A weekday that is not one of
// the lower-case ids reads Sunday, a start outside the day reads 0, each with one error line; the
// window is kept.
class PiggyBankScheduleDayParser {
 public:
  PiggyBankSchedule Parse(const Lanternfold::Attributes::AttrDic& attr) const;
};

// A list of windows; a dictionary gives its values, a plain value none.
class PiggyBankScheduleModelParser {
 public:
  PiggyBankScheduleModel Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& attr) const;

 private:
  PiggyBankScheduleDayParser _scheduleEntryParser;
};
