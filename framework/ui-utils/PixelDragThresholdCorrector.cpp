#include "framework/ui-utils/PixelDragThresholdCorrector.hpp"

#include <climits>
#include <cmath>

#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Lanternfold::Utils {

int PixelDragThresholdCorrector::ThresholdFor(float dpi) {
  // A cast of a negative, NaN or too large float to int is undefined.
  if (!(dpi > 0.f) || !std::isfinite(dpi)) return 0;
  constexpr int maxDpi = INT_MAX / _baseTH;
  const int whole = dpi >= static_cast<float>(maxDpi) ? maxDpi : static_cast<int>(dpi);
  return whole * _baseTH / _basePPI;
}

void PixelDragThresholdCorrector::Start() {
  if (auto eventSystem = GetComponent<Engyn::EventSystem>())
    eventSystem->SetPixelDragThreshold(ThresholdFor(Engyn::Screen::dpi()));
}

}  // namespace Lanternfold::Utils
