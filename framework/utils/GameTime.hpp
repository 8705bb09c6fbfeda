#pragma once
#include "framework/utils/IDeltaUpdateable.hpp"
#include "framework/utils/IGameTime.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// A clock advanced by whoever updates it: each Update(dt) is one frame of dt unscaled seconds.
class GameTime : public Engyn::Object, public IDeltaUpdateable<float>, public IGameTime {
 public:
  float Time() const override { return _time; }
  void SetTime(float v) { _time = v; }
  float UnscaledTime() const override { return _unscaledTime; }
  void SetUnscaledTime(float v) { _unscaledTime = v; }
  float DeltaTime() const override { return _deltaTime; }
  void SetDeltaTime(float v) { _deltaTime = v; }
  float Scale() const override { return _scale; }
  void SetScale(float v) override { _scale = v; }
  int FrameCount() const override { return _frameCount; }
  void SetFrameCount(int v) { _frameCount = v; }

  // DeltaTime keeps the unscaled step; Time advances by Scale times it.
  void Update(float dt) override {
    _deltaTime = dt;
    ++_frameCount;
    _unscaledTime += dt;
    _time += _scale * dt;
  }

 private:
  float _unscaledTime = 0;
  float _time = 0;
  float _deltaTime = 0;
  float _scale = 1;
  int _frameCount = 0;
};

}  // namespace Lanternfold::Utils
