/*
 * Turns the scaler's settings and the screen size into one scale factor. ComputeScaleFactor picks
 * the constant or the screen-based path, and the overload with a mode hands MatchWidthOrHeight on
 * to the logarithmic one.
 */
#include "platform/engyn/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/scene/Screen.hpp"

namespace Engyn {

namespace {
float Usable(float f) {
  return std::isfinite(f) && f > 0.f ? f : 1.f;
}
}  // namespace

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match) {
  // Written as !(x > 0) so that a NaN side is refused too; x <= 0 would let it through.
  if (!(reference.x > 0.f) || !(reference.y > 0.f) || std::isnan(match) || !(screen.x > 0.f) ||
      !(screen.y > 0.f))
    return 1.f;
  const float m = std::clamp(match, 0.f, 1.f);
  // Mixing logarithms lets opposite ratios cancel: twice the reference width and half its height
  // give 1 and -1, so match 0.5 yields 2^0 = 1, where averaging 2 and 0.5 would give 1.25.
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  return Usable(std::exp2(logWidth + (logHeight - logWidth) * m));
}

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference, ScreenMatchMode mode,
                                        float match) {
  if (mode == ScreenMatchMode::MatchWidthOrHeight) return ScaleWithScreenSize(screen, reference, match);
  if (!(reference.x > 0.f) || !(reference.y > 0.f) || !(screen.x > 0.f) || !(screen.y > 0.f)) return 1.f;
  const float byWidth = screen.x / reference.x;
  const float byHeight = screen.y / reference.y;
  return Usable(mode == ScreenMatchMode::Expand ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight));
}

float CanvasScaler::ComputeScaleFactor() const {
  if (_uiScaleMode == ScaleMode::ScaleWithScreenSize)
    return ScaleWithScreenSize({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                               _referenceResolution, _screenMatchMode, _matchWidthOrHeight);
  return Usable(_scaleFactor);
}

}  // namespace Engyn
