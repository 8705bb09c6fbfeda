#pragma once
#include <functional>
#include <string>

#include "framework/attributes/AttrPtr.hpp"
#include "game/model/LevelType.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Attributes {
class AttrDic;
}

// A free hint tile at a fixed interval while the board screen runs, on the level types and game
// modes that allow it. One per level; the board unschedules it before making the next.
class TimedHintManager {
 public:
  using UpdateCallback = Engyn::Action<>;
  // Subscribes (or unsubscribes) the per-frame callback to the board screen's update.
  using ScheduleAction = std::function<void(const UpdateCallback&)>;

  // intervals: seconds per level type name in lower case; a missing entry (or a mode without timed
  // hints) gives no free tile. Schedules itself.
  TimedHintManager(std::function<void()> giveHint, ScheduleAction scheduleUpdate,
                   ScheduleAction unscheduleUpdate,
                   const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& intervals,
                   LevelType levelType, bool isAllowedGameMode);
  ~TimedHintManager();
  TimedHintManager(const TimedHintManager&) = delete;
  TimedHintManager& operator=(const TimedHintManager&) = delete;

  void ScheduleUpdate();
  void UnscheduleUpdate();
  // The per-frame callback: counts the frame's scaled time down and gives a tile at 0.
  void Update();

  float Interval() const { return _interval; }
  float Timer() const { return _timer; }
  bool Active() const { return _active; }

  // The interval of a level type: the entry's number, -1 without one; 0 when the mode forbids them.
  static float ParseInterval(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& intervals,
      LevelType levelType, bool isAllowedGameMode);

 private:
  std::function<void()> _giveHint;
  ScheduleAction _scheduleUpdate;
  ScheduleAction _unscheduleUpdate;
  UpdateCallback _updateCallback;
  float _interval = 0.f;
  float _timer = 0.f;
  bool _active = false;
};
