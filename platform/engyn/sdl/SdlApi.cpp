#include "platform/engyn/sdl/SdlApi.hpp"

#include "platform/engyn/core/SharedLibrary.hpp"

namespace Engyn {

const SdlApi& Sdl() {
  static const SdlApi api = [] {
    SdlApi a;
    const SharedLibrary sdl = SharedLibrary::Open("libSDL2-2.0.so.0");
    const SharedLibrary ttf = SharedLibrary::Open("libSDL2_ttf-2.0.so.0");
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
