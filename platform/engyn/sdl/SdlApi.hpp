#pragma once
// SDL's and SDL_ttf's functions as the engine's SDL module calls them, opened on first use: a run
// without a window never loads them, nor the display, sound and font libraries they bring.
#include <SDL.h>
#include <SDL_ttf.h>

namespace Engyn {

// clang-format off
#define ENGYN_SDL_FUNCTIONS(X)    \
  X(SDL_ConvertSurfaceFormat)     \
  X(SDL_CreateRenderer)           \
  X(SDL_CreateTexture)            \
  X(SDL_CreateTextureFromSurface) \
  X(SDL_CreateWindow)             \
  X(SDL_DestroyRenderer)          \
  X(SDL_DestroyTexture)           \
  X(SDL_DestroyWindow)            \
  X(SDL_free)                     \
  X(SDL_FreeSurface)              \
  X(SDL_GetClipboardText)         \
  X(SDL_GetCurrentVideoDriver)    \
  X(SDL_GetDisplayDPI)            \
  X(SDL_GetError)                 \
  X(SDL_GetModState)              \
  X(SDL_GetRendererInfo)          \
  X(SDL_GetRendererOutputSize)    \
  X(SDL_GetWindowDisplayIndex)    \
  X(SDL_GetWindowFlags)           \
  X(SDL_GetWindowPixelFormat)     \
  X(SDL_GetWindowSize)            \
  X(SDL_InitSubSystem)            \
  X(SDL_IsTextInputActive)        \
  X(SDL_IntersectRect)            \
  X(SDL_PollEvent)                \
  X(SDL_Quit)                     \
  X(SDL_QueryTexture)             \
  X(SDL_QuitSubSystem)            \
  X(SDL_RenderClear)              \
  X(SDL_RenderCopy)               \
  X(SDL_RenderFillRect)           \
  X(SDL_RenderGetWindow)          \
  X(SDL_RenderGeometryRaw)        \
  X(SDL_RenderPresent)            \
  X(SDL_RenderReadPixels)         \
  X(SDL_RenderSetClipRect)        \
  X(SDL_RWFromConstMem)           \
  X(SDL_SetClipboardText)         \
  X(SDL_SetHint)                  \
  X(SDL_SetRenderDrawBlendMode)   \
  X(SDL_SetRenderDrawColor)       \
  X(SDL_SetRenderTarget)          \
  X(SDL_SetTextureAlphaMod)       \
  X(SDL_SetTextureBlendMode)      \
  X(SDL_SetTextureColorMod)       \
  X(SDL_SetTextureScaleMode)      \
  X(SDL_SetWindowSize)            \
  X(SDL_StartTextInput)           \
  X(SDL_StopTextInput)            \
  X(SDL_UpdateTexture)
#define ENGYN_TTF_FUNCTIONS(X) \
  X(TTF_CloseFont)             \
  X(TTF_FontAscent)            \
  X(TTF_FontHeight)            \
  X(TTF_GlyphMetrics32)        \
  X(TTF_Init)                  \
  X(TTF_OpenFont)              \
  X(TTF_OpenFontRW)            \
  X(TTF_Quit)                  \
  X(TTF_RenderUTF8_Blended)    \
  X(TTF_SetFontHinting)
// TTF_GetError is SDL_GetError.
// clang-format on

struct SdlApi {
#define ENGYN_SDL_MEMBER(name) decltype(&::name) name = nullptr;
  ENGYN_SDL_FUNCTIONS(ENGYN_SDL_MEMBER)
  ENGYN_TTF_FUNCTIONS(ENGYN_SDL_MEMBER)
#undef ENGYN_SDL_MEMBER
};

// Loads both libraries the first time; throws InvalidOperationError when either cannot be loaded.
const SdlApi& Sdl();

}  // namespace Engyn
