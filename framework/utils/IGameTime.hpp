#pragma once

namespace Lanternfold::Utils {

// A game clock.
class IGameTime {
 public:
  virtual ~IGameTime() = default;
  virtual float Time() const = 0;
  virtual float UnscaledTime() const = 0;
  virtual float DeltaTime() const = 0;
  virtual float Scale() const = 0;
  virtual void SetScale(float scale) = 0;
  virtual int FrameCount() const = 0;
};

}  // namespace Lanternfold::Utils
