#pragma once

namespace Engyn {

// The running engine's screen size in pixels: 1080 x 1920 (portrait) until the host sets it.
class Screen {
 public:
  static constexpr int DefaultWidth = 1080;
  static constexpr int DefaultHeight = 1920;

  static int width();
  static int height();
  // Sizes below 1 count as 1.
  static void SetResolution(int width, int height);
};

}  // namespace Engyn
