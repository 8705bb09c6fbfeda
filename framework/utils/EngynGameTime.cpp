/*
 * Reads the engine's static clock afresh on every call and keeps no copy, so a scale set here or
 * directly on the engine shows in the next call to Scale.
 */
#include "framework/utils/EngynGameTime.hpp"

#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::Utils {

float EngynGameTime::Time() const {
  return Engyn::Time::time();
}
float EngynGameTime::UnscaledTime() const {
  return Engyn::Time::unscaledTime();
}
float EngynGameTime::DeltaTime() const {
  return Engyn::Time::deltaTime();
}
float EngynGameTime::Scale() const {
  return Engyn::Time::timeScale();
}
void EngynGameTime::SetScale(float scale) {
  Engyn::Time::SetTimeScale(scale);
}
int EngynGameTime::FrameCount() const {
  return Engyn::Time::frameCount();
}

}  // namespace Lanternfold::Utils
