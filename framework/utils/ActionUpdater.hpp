#pragma once
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Utils {

// Calls an action every `freq` seconds of the time it is given, the first time after a random
// part of `startDelay`, so that many updaters made together do not all fire in one frame.
// A value type: copies run on their own.
class ActionUpdater {
 public:
  static constexpr float _defaultDelay = 1.0f;

  ActionUpdater(Engyn::Action<float> action, float freq, float startDelay = _defaultDelay);

  void Update(float dt) {
    _accTime += dt;
    Consume();
  }
  // At most one call: when more than `freq` has gathered, takes it off and calls the action.
  void Consume() {
    if (_freq < _accTime) {
      _accTime -= _freq;
      _action(_freq);
    }
  }

 private:
  float _freq;
  float _accTime;
  Engyn::Action<float> _action;
};

}  // namespace Lanternfold::Utils
