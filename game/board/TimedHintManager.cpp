/*
 * Gives a hint each time a set interval of play time has run out. The interval is looked up by
 * level type at construction, and a positive one schedules Update through the supplied callback.
 * Update counts the timer down by the frame time, and the destructor unschedules it.
 */
#include "game/board/TimedHintManager.hpp"

#include <cctype>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "platform/engyn/scene/Time.hpp"

// The timer starts from _interval, so _interval has to be declared before _timer in the class:
// members are initialized in declaration order.
TimedHintManager::TimedHintManager(
    std::function<void()> giveHint, ScheduleAction scheduleUpdate, ScheduleAction unscheduleUpdate,
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& intervals, LevelType levelType,
    bool isAllowedGameMode)
    : _giveHint(std::move(giveHint)),
      _scheduleUpdate(std::move(scheduleUpdate)),
      _unscheduleUpdate(std::move(unscheduleUpdate)),
      _updateCallback(UpdateCallback::Bind(this, &TimedHintManager::Update)),
      _interval(ParseInterval(intervals, levelType, isAllowedGameMode)),
      _timer(_interval) {
  ScheduleUpdate();
}

TimedHintManager::~TimedHintManager() {
  // The screen's update would call a freed manager.
  UnscheduleUpdate();
}

float TimedHintManager::ParseInterval(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& intervals, LevelType levelType,
    bool isAllowedGameMode) {
  // A mode without hints yields 0 and a missing entry yields -1; both keep the update from being
  // scheduled.
  if (!isAllowedGameMode) return 0.f;
  std::string key = Lanternfold::Utils::EnumUtils<LevelType>::GetName(levelType);
  // Keys are looked up in lower case. The cast to unsigned char is needed because tolower is
  // undefined for negative char values.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!intervals || !intervals->ContainsKey(key)) return -1.f;
  const auto value = intervals->GetValue(key);
  return value ? value->ToFloat() : -1.f;
}

void TimedHintManager::ScheduleUpdate() {
  // The active flag prevents a second scheduling. The timer is not reset here, so scheduling again
  // after a stop continues with the time left.
  if (_active || _interval <= 0.f) return;
  _active = true;
  if (_scheduleUpdate) _scheduleUpdate(_updateCallback);
}

void TimedHintManager::UnscheduleUpdate() {
  if (!_active || _interval <= 0.f) return;
  _active = false;
  if (_unscheduleUpdate) _unscheduleUpdate(_updateCallback);
}

void TimedHintManager::Update() {
  _timer -= Engyn::Time::deltaTime();
  if (_timer > 0.f) return;
  // The timer restarts at the full interval and drops any overshoot: with an interval of 10, a
  // timer at -0.3 goes back to 10, not 9.7. One update therefore gives one hint at most, even
  // after a long frame.
  _timer = _interval;
  if (_giveHint) _giveHint();
}
