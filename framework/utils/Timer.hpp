#pragma once
#include <memory>

#include "framework/utils/IGameTime.hpp"

namespace Lanternfold::Utils {

// A stopwatch on a game clock (the engine's unless another is given): Wait starts a wait of
// some seconds of the clock's scaled time, or unscaled with IgnoreTimeScale.
class Timer {
 public:
  Timer();
  explicit Timer(std::shared_ptr<IGameTime> gameTime);

  void Reset() {
    _startTime = 0;
    _endTime = 0;
  }
  void Wait(float waitTime);
  void Cancel() { _isCanceled = true; }

  bool IsWaiting() const { return !_isCanceled && Now() < _endTime; }
  bool IsFinished() const { return !_isCanceled && Now() >= _endTime; }
  float Duration() const { return _endTime - _startTime; }
  float Delta() const;
  // Delta over Duration in [0, 1]; a wait of no duration reads 1 once finished, else 0.
  float DeltaNormalized() const;
  bool IgnoreTimeScale() const { return _ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

 private:
  float Now() const { return _ignoreTimeScale ? _gameTime->UnscaledTime() : _gameTime->Time(); }

  float _startTime = 0;
  float _endTime = 0;
  bool _isCanceled = false;
  bool _ignoreTimeScale = false;
  std::shared_ptr<IGameTime> _gameTime;
};

}  // namespace Lanternfold::Utils
