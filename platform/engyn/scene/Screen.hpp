#pragma once
#include <cstdint>

#include "platform/engyn/core/Rect.hpp"

namespace Engyn {

enum class ScreenOrientation : uint8_t {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4
};

// The running engine's screen: 1080 x 1920 pixels (portrait) until the host sets it. Setters
// are for hosts (the window, the headless host, device simulation).
class Screen {
 public:
  static constexpr int DefaultWidth = 1080;
  static constexpr int DefaultHeight = 1920;
  static constexpr float DefaultDpi = 420.f;

  static int width();
  static int height();
  // Sizes below 1 count as 1.
  static void SetResolution(int width, int height);

  // Pixels per inch; DefaultDpi until set.
  static float dpi();
  static void SetDpi(float dpi);

  // The part of the screen free of notches and system bars, in pixels with the origin at the
  // bottom left; the whole screen unless set.
  static Rect safeArea();
  static void SetSafeArea(const Rect& area);
  static void ClearSafeArea();

  // Portrait while the height is at least the width, landscape-left otherwise, unless set.
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static void ClearOrientation();

  // Grows with every change of size, safe area or orientation (for modules that cache).
  static uint32_t Version();
};

}  // namespace Engyn
