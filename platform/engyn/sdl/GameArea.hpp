#pragma once

namespace Engyn {

// The part of the window the game draws in: the largest rectangle of the simulated phone's
// shape that fits the renderer's output, centred, in output pixels with y down from the top.
// The rest of the window shows plain bars.
struct GameArea {
  int x = 0, y = 0;
  int width = 1, height = 1;

  static GameArea Fit(int outputWidth, int outputHeight, int phoneWidth, int phoneHeight);

  bool Contains(float px, float py) const {
    return px >= static_cast<float>(x) && px < static_cast<float>(x + width) && py >= static_cast<float>(y) &&
           py < static_cast<float>(y + height);
  }
  bool operator==(const GameArea&) const = default;
};

}  // namespace Engyn
