#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engyn/assets/ScreenCapture.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Clipboard.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/sdl/GameArea.hpp"
#include "platform/engyn/sdl/SdlHostOptions.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace Engyn {

class App;
class Engine;
class MixerOutput;
class SdlDrawer;
class SdlInput;
class SdlTextLayout;

// The desktop host of an engine: an SDL window and renderer, the event pump feeding the
// engine's input, the screen written each frame, and the draw list drawn after each frame.
// The loop is the caller's: BeginFrame, Engine::Step, EndFrame. Off-screen it runs on SDL's
// "offscreen" video driver ("dummy" when missing) with the software renderer. Its sound goes
// through SDL2_mixer (off-screen to SDL's silent "dummy" audio driver unless SDL_AUDIODRIVER names
// another); without a sound device the game runs on, silent.
// Whatever the window's size, the game sees a phone: the engine's screen is the game area, the
// largest rectangle of the simulated screen's shape inside the window, with bars around it.
class SdlHost {
 public:
  // Thrown when the window cannot be opened on a display; what() is the reason.
  struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // `requireDisplay`: fail with NoDisplay unless SDL runs on a real display ("x11" or
  // "wayland"), since SDL falls back to an invisible driver by itself; a driver named in
  // SDL_VIDEODRIVER is the one asked for, whichever it is.
  SdlHost(Engine& engine, App& app, SdlHostOptions options, bool requireDisplay = false);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Pumps the events into the input queue and the app's notices, applies the newest window
  // size and writes the screen.
  void BeginFrame();
  // Draws the engine's draw list (not while minimised, and not when it would draw what the
  // window shows already, unless the window asked for a redraw) and, unless `present` is false
  // (a shot reads the frame first), shows it.
  void EndFrame(bool present = true);
  void Present();
  // The game area of the frame drawn last, read back from the renderer; none when it cannot be
  // read.
  Ref<Texture2D> Capture();
  // Where the game area lies in the renderer's output (pixels, y down).
  const GameArea& Area() const { return _area; }

  std::string VideoDriver() const;
  bool SoftwareRenderer() const { return _software; }
  bool Minimized() const;
  SDL_Window* Window() const { return _window; }
  SDL_Renderer* Renderer() const { return _renderer; }
  SdlDrawer& Drawer() { return *_drawer; }
  SdlInput& Input() { return *_input; }
  // None when sound could not start.
  MixerOutput* Sound() const { return _sound.get(); }
  // How many frames were drawn (frames that would have drawn the same picture are not).
  uint64_t FramesDrawn() const;
  // How many draw commands were drawn in all (a canvas kept unchanged under a moving one is not).
  uint64_t CommandsDrawn() const;
  // How many geometry calls and rectangle copies those took.
  uint64_t BatchesDrawn() const;

 private:
  void WriteScreen();

  Engine& _engine;
  App& _app;
  SdlHostOptions _options;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _software = false;
  int _width = 0, _height = 0;            // the renderer's last non-empty output size
  int _drawnWidth = 0, _drawnHeight = 0;  // the output size of the frame drawn last
  bool _redraw = true;                    // the window asked for its picture again
  GameArea _area;
  int _pendingWidth = 0, _pendingHeight = 0;
  float _displayDpi = 96.f;
  std::shared_ptr<SdlTextLayout> _text;
  std::unique_ptr<SdlDrawer> _drawer;
  ScreenCapture::Source _previousCapture;  // restored when this host ends
  std::unique_ptr<SdlInput> _input;
  // The clipboard in use before the system's, given back at the end.
  std::shared_ptr<Clipboard::IBackend> _previousClipboard;
  std::unique_ptr<MixerOutput> _sound;
};

}  // namespace Engyn
