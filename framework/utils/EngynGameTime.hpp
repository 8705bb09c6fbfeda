#pragma once
#include "framework/utils/IGameTime.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// The engine's own clock. Setting Scale changes the engine's time scale for the whole app.
class EngynGameTime : public Engyn::Object, public IGameTime {
 public:
  float Time() const override;
  float UnscaledTime() const override;
  float DeltaTime() const override;
  float Scale() const override;
  void SetScale(float scale) override;
  int FrameCount() const override;
};

}  // namespace Lanternfold::Utils
