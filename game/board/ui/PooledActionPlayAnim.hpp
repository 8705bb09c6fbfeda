#pragma once
#include "game/board/PooledAction.hpp"
#include "platform/engyn/anim/Tween.hpp"

// Plays a kept animation from its beginning; finished once it no longer plays.
class PooledActionPlayAnim : public PooledAction {
 public:
  explicit PooledActionPlayAnim(Engyn::tween::SequencePtr sequence) : _sequence(std::move(sequence)) {}
  bool IsFinished() const override { return _started && (!_sequence || !_sequence->IsPlaying()); }

 protected:
  void StartImplementation() override {
    _started = true;
    if (_sequence) _sequence->Restart();
  }

 private:
  Engyn::tween::SequencePtr _sequence;
  bool _started = false;
};
