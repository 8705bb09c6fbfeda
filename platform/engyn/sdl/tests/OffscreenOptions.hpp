#pragma once
#include <cstdlib>

#include "platform/engyn/sdl/SdlHostOptions.hpp"

namespace Engyn {

// The real host window on SDL's invisible driver, so the tests need no display.
inline SdlHostOptions OffscreenOptions(int width = SdlHostOptions{}.width,
                                       int height = SdlHostOptions{}.height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlHostOptions o;
  o.offscreen = true;
  o.width = width;
  o.height = height;
  return o;
}

}  // namespace Engyn
