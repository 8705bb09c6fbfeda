#pragma once
#include <cstdlib>

#include "platform/engyn/sdl/SdlHostOptions.hpp"

namespace Engyn {

// The real host window on SDL's invisible driver, so the tests need no display.
inline SdlHostOptions OffscreenOptions() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlHostOptions o;
  o.offscreen = true;
  return o;
}

}  // namespace Engyn
