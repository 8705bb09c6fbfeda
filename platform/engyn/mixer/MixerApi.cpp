/*
 * Fills the table of sound functions on first use and hands the same table to every caller.
 */
#include "platform/engyn/mixer/MixerApi.hpp"

#include "platform/engyn/core/SharedLibrary.hpp"

namespace Engyn {

const MixerApi& Mixer() {
  // When opening a library throws, the static stays uninitialised and the next call tries again.
  static const MixerApi api = [] {
    MixerApi a;
    const SharedLibrary sdl = SharedLibrary::Open("libSDL2-2.0.so.0", true);
    const SharedLibrary mix = SharedLibrary::Open("libSDL2_mixer-2.0.so.0", true);
#define ENGYN_MIXER_SDL_BIND(name) sdl.Bind(a.name, #name);
#define ENGYN_MIXER_BIND(name) mix.Bind(a.name, #name);
    ENGYN_MIXER_SDL_FUNCTIONS(ENGYN_MIXER_SDL_BIND)
    ENGYN_MIXER_FUNCTIONS(ENGYN_MIXER_BIND)
#undef ENGYN_MIXER_SDL_BIND
#undef ENGYN_MIXER_BIND
    return a;
  }();
  return api;
}

}  // namespace Engyn
