#include "platform/engyn/sdl/SdlApi.hpp"

#include "platform/engyn/core/SharedLibrary.hpp"

namespace Engyn {

const SdlApi& Sdl() {
  static const SdlApi api = [] {
    SdlApi a;
    // Lazily: of the some 60 libraries SDL and SDL_ttf bring (display, sound, fonts), a run uses
    // few functions; binding all their calls at once was a tenth of an off-screen start.
    const SharedLibrary sdl = SharedLibrary::Open("libSDL2-2.0.so.0", true);
    const SharedLibrary ttf = SharedLibrary::Open("libSDL2_ttf-2.0.so.0", true);
#define ENGYN_SDL_BIND(name) sdl.Bind(a.name, #name);
#define ENGYN_TTF_BIND(name) ttf.Bind(a.name, #name);
    ENGYN_SDL_FUNCTIONS(ENGYN_SDL_BIND)
    ENGYN_TTF_FUNCTIONS(ENGYN_TTF_BIND)
#undef ENGYN_SDL_BIND
#undef ENGYN_TTF_BIND
    return a;
  }();
  return api;
}

}  // namespace Engyn
