#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engyn/core/Rect.hpp"

namespace Engyn {

// What the desktop host is asked for on the command line: the simulated phone (screen size,
// dpi, safe area) and the off-screen shot.
struct SdlHostOptions {
  static constexpr int MinSide = 64;
  static constexpr int MaxSide = 8192;
  static constexpr float MinDpi = 1.f;
  static constexpr float MaxDpi = 2000.f;

  int width = 540;
  int height = 960;
  std::optional<float> dpi;      // none: the display's
  std::optional<Rect> safeArea;  // none: the whole window
  bool offscreen = false;        // no display, the software renderer, a fixed frame time
  std::string shotPath;          // off-screen: the last frame is written there as PNG

  enum class Parsed { NotMine, Taken, Refused };
  // Takes argv[i] (and its value, moving i past it) when it is a host option. Refused, with
  // `error` set, for a malformed or out-of-range value: these are outside input.
  Parsed Take(int argc, char** argv, int& i, std::string& error);
  // Checks that hold between options (a safe area inside the screen); "" when they hold.
  std::string Check() const;
};

}  // namespace Engyn
