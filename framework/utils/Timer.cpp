/*
 * Wait records start and end times on the selected clock, and the progress functions compare the
 * current time with them.
 */
#include "framework/utils/Timer.hpp"

#include <algorithm>
#include <utility>

#include "framework/utils/EngynGameTime.hpp"

namespace Lanternfold::Utils {

Timer::Timer() : _gameTime(std::make_shared<EngynGameTime>()) {}

Timer::Timer(std::shared_ptr<IGameTime> gameTime) : _gameTime(std::move(gameTime)) {}

// Also lifts an earlier Cancel, so a timer can be used again.
void Timer::Wait(float waitTime) {
  _startTime = Now();
  _isCanceled = false;
  _endTime = _startTime + waitTime;
}

float Timer::Delta() const {
  return std::max(Now() - _startTime, 0.f);
}

float Timer::DeltaNormalized() const {
  float duration = Duration();
  // Avoids dividing by zero, for instance after Reset.
  if (!(duration > 0)) return IsFinished() ? 1.f : 0.f;
  return std::clamp(Delta() / duration, 0.f, 1.f);
}

}  // namespace Lanternfold::Utils
