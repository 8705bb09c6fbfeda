#pragma once
// SDL's and SDL2_mixer's functions as the mixer calls them, opened when sound first starts: a run
// without a window never loads the sound libraries.
#include <SDL.h>
#include <SDL_mixer.h>

namespace Engyn {

// clang-format off
#define ENGYN_MIXER_SDL_FUNCTIONS(X) \
  X(SDL_calloc)                      \
  X(SDL_free)                        \
  X(SDL_FreeWAV)                     \
  X(SDL_GetCurrentAudioDriver)       \
  X(SDL_GetError)                    \
  X(SDL_InitSubSystem)               \
  X(SDL_LoadWAV_RW)                  \
  X(SDL_QuitSubSystem)               \
  X(SDL_RWFromFile)                  \
  X(SDL_SetHint)
#define ENGYN_MIXER_FUNCTIONS(X) \
  X(Mix_AllocateChannels)        \
  X(Mix_CloseAudio)              \
  X(Mix_FadeInChannelTimed)      \
  X(Mix_FadeOutChannel)          \
  X(Mix_FreeChunk)               \
  X(Mix_GetChunk)                \
  X(Mix_GroupAvailable)          \
  X(Mix_GroupChannels)           \
  X(Mix_HaltChannel)             \
  X(Mix_LoadWAV_RW)              \
  X(Mix_OpenAudio)               \
  X(Mix_Pause)                   \
  X(Mix_PlayChannelTimed)        \
  X(Mix_Playing)                 \
  X(Mix_QuerySpec)               \
  X(Mix_QuickLoad_RAW)           \
  X(Mix_ReserveChannels)         \
  X(Mix_Resume)                  \
  X(Mix_SetPostMix)              \
  X(Mix_Volume)
// clang-format on

struct MixerApi {
#define ENGYN_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
  ENGYN_MIXER_SDL_FUNCTIONS(ENGYN_MIXER_MEMBER)
  ENGYN_MIXER_FUNCTIONS(ENGYN_MIXER_MEMBER)
#undef ENGYN_MIXER_MEMBER
};

// Loads both libraries the first time; throws InvalidOperationError when either cannot be loaded.
const MixerApi& Mixer();

}  // namespace Engyn
