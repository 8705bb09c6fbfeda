/*
 * Drives the scheduler once per Update; a 2 s unscaled delta reaches it as 0.5 s.
 */
#include "framework/utils/EngynUpdateRunner.hpp"

#include <algorithm>

#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::Utils {

void EngynUpdateRunner::Update() {
  _scheduler->Update(Engyn::Time::deltaTime(), std::min(Engyn::Time::unscaledDeltaTime(), kMaxUnscaledDelta));
}

}  // namespace Lanternfold::Utils
