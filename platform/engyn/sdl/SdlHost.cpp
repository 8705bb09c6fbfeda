#include "platform/engyn/sdl/SdlHost.hpp"

#include <algorithm>
#include <string_view>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/mixer/MixerOutput.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/sdl/SdlApi.hpp"
#include "platform/engyn/sdl/SdlDrawer.hpp"
#include "platform/engyn/sdl/SdlInput.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"
#include "platform/engyn/ui/TextLayout.hpp"

namespace Engyn {

namespace {

// The system's clipboard through SDL's table; no new library.
class SdlClipboard final : public Clipboard::IBackend {
 public:
  void SetText(const std::string& text) override { Sdl().SDL_SetClipboardText(text.c_str()); }
  std::string GetText() override {
    char* text = Sdl().SDL_GetClipboardText();
    if (!text) return {};
    std::string copy(text);
    Sdl().SDL_free(text);
    return copy;
  }
};

}  // namespace

SdlHost::SdlHost(Engine& engine, App& app, SdlHostOptions options, bool requireDisplay)
    : _engine(engine), _app(app), _options(std::move(options)) {
  try {
    Sdl();
  } catch (const std::exception& e) {
    throw NoDisplay(e.what());  // no SDL on this machine: no window either
  }
  // Touches and the mouse each arrive once: no emulation of one by the other.
  Sdl().SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Sdl().SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  Sdl().SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  bool started = false;
  if (_options.offscreen) {
    // The software renderer draws into the window's own pixels: no GL texture behind them, which
    // would start a GL driver (a thread per core and some 70 MB) for a window nobody sees.
    Sdl().SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    for (const char* driver : {"offscreen", "dummy"}) {
      Sdl().SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
      if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
        started = true;
        break;
      }
    }
  } else {
    started = Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  if (!started) {
    std::string reason = Sdl().SDL_GetError();
    Sdl().SDL_Quit();
    throw NoDisplay(reason.empty() ? "SDL's video could not start" : reason);
  }
  const std::string driver = VideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (requireDisplay && driver != "x11" && driver != "wayland" && !(asked && driver == asked)) {
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Sdl().SDL_Quit();
    throw NoDisplay("SDL found only its \"" + driver + "\" video driver");
  }
  _window = Sdl().SDL_CreateWindow(
      "Mossglyphs", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width, _options.height,
      SDL_WINDOW_RESIZABLE | (_options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_window) {
    std::string reason = std::string("the window did not open: ") + Sdl().SDL_GetError();
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Sdl().SDL_Quit();
    throw NoDisplay(reason);
  }
  if (!_options.offscreen)
    _renderer = Sdl().SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!_renderer) {
    _renderer = Sdl().SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    _software = true;
  }
  if (!_renderer) {
    std::string reason = std::string("no renderer: ") + Sdl().SDL_GetError();
    Sdl().SDL_DestroyWindow(_window);
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Sdl().SDL_Quit();
    throw NoDisplay(reason);
  }
  float ddpi = 0.f;
  if (Sdl().SDL_GetDisplayDPI(Sdl().SDL_GetWindowDisplayIndex(_window), &ddpi, nullptr, nullptr) == 0 &&
      ddpi > 0.f)
    _displayDpi = ddpi;
  _text = std::make_shared<SdlTextLayout>();
  TextLayout::Install(_text);
  _drawer = std::make_unique<SdlDrawer>(_renderer, _text.get());
  _drawer->SetDeferred(_options.offscreen);
  InputSystem& input = engine.Module<InputSystem>();
  input.SetMousePresent(true);
  _input = std::make_unique<SdlInput>(input, app);
  _previousClipboard = Clipboard::SetBackend(std::make_shared<SdlClipboard>());
  _input->SyncTextInput();
  Sdl().SDL_GetRendererOutputSize(_renderer, &_pendingWidth, &_pendingHeight);
  _width = std::max(1, _pendingWidth);
  _height = std::max(1, _pendingHeight);
  WriteScreen();
  _previousCapture = ScreenCapture::SetSource([this] { return Capture(); });
  MixerOutput::Options sound;
  // A window nobody sees makes no sound on the machine's speakers.
  if (_options.offscreen) sound.driver = "dummy";
  std::string error;
  _sound = MixerOutput::Open(sound, error);
  if (_sound)
    engine.Module<AudioBackend>().SetOutput(_sound.get());
  else
    Debug::LogWarning("No sound: " + error);
}

SdlHost::~SdlHost() {
  Clipboard::SetBackend(std::move(_previousClipboard));
  // Sound goes before SDL does.
  if (_sound) {
    _engine.Module<AudioBackend>().SetOutput(nullptr);
    _sound.reset();
  }
  ScreenCapture::SetSource(std::move(_previousCapture));
  // The renderer goes first: it drops the drawing it queued and nobody saw, and frees its textures.
  // A texture destroyed before it would first run every queued frame: off-screen, where no frame
  // is presented, that was the software drawing of every frame of the run, at the quit.
  if (_renderer) Sdl().SDL_DestroyRenderer(_renderer);
  if (_drawer) _drawer->RendererDestroyed();
  _drawer.reset();
  TextLayout::Install(nullptr);
  _text.reset();
  if (_window) Sdl().SDL_DestroyWindow(_window);
  Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  Sdl().SDL_Quit();
}

std::string SdlHost::VideoDriver() const {
  const char* d = Sdl().SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

bool SdlHost::Minimized() const {
  return _input->Minimized() || (Sdl().SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlHost::BeginFrame() {
  _input->SyncTextInput();
  SDL_Event e;
  bool resized = false;
  while (Sdl().SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      resized = true;  // a storm of these is applied once, at its newest size
      _redraw = true;
      continue;
    }
    // The window's picture was lost or uncovered: the next frame is drawn even if nothing moved.
    if ((e.type == SDL_WINDOWEVENT &&
         (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)) ||
        e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
      _redraw = true;
    _input->Handle(e);
  }
  if (resized) Sdl().SDL_GetRendererOutputSize(_renderer, &_pendingWidth, &_pendingHeight);
  // A minimised window reports no size: lay out at the last real one.
  if (_pendingWidth > 0 && _pendingHeight > 0) {
    _width = _pendingWidth;
    _height = _pendingHeight;
  }
  WriteScreen();
}

void SdlHost::WriteScreen() {
  _area = GameArea::Fit(_width, _height, _options.width, _options.height);
  int pointsWide = 0, pointsHigh = 0;
  Sdl().SDL_GetWindowSize(_window, &pointsWide, &pointsHigh);
  const float perPointX = pointsWide > 0 ? static_cast<float>(_width) / static_cast<float>(pointsWide) : 1.f;
  const float perPointY = pointsHigh > 0 ? static_cast<float>(_height) / static_cast<float>(pointsHigh) : 1.f;
  _input->SetArea(_area, _width, _height, perPointX, perPointY);
  // Setting the same size again would count as a change for the modules that cache on it.
  if (Screen::width() != _area.width || Screen::height() != _area.height)
    Screen::SetResolution(_area.width, _area.height);
  const float dpi = _options.dpi.value_or(_displayDpi);
  if (Screen::dpi() != dpi) Screen::SetDpi(dpi);
  if (_options.safeArea) {
    // Given in the simulated screen's pixels: scaled with the area, as a phone's would be.
    const float sx = static_cast<float>(_area.width) / static_cast<float>(_options.width);
    const float sy = static_cast<float>(_area.height) / static_cast<float>(_options.height);
    const Rect& given = *_options.safeArea;
    const Rect a{given.x * sx, given.y * sy, given.width * sx, given.height * sy};
    Rect current = Screen::safeArea();
    if (current.x != a.x || current.y != a.y || current.width != a.width || current.height != a.height)
      Screen::SetSafeArea(a);
  }
}

void SdlHost::EndFrame(bool present) {
  _input->SyncTextInput();  // a field focused in this frame takes the text typed before the next
  if (Minimized() || _pendingWidth <= 0 || _pendingHeight <= 0) return;
  const DrawList& list = _engine.Module<CanvasPass>().GetDrawList();
  // Nothing changed: the window keeps showing the frame drawn last, at no cost.
  if (!_redraw && _width == _drawnWidth && _height == _drawnHeight && _drawer->SameAsDrawn(list, _area))
    return;
  _redraw = false;
  _drawnWidth = _width;
  _drawnHeight = _height;
  _drawer->Draw(list, _area);
  if (present) Present();
}

void SdlHost::Present() {
  _drawer->Flush();
  Sdl().SDL_RenderPresent(_renderer);
}

uint64_t SdlHost::FramesDrawn() const {
  return _drawer->FramesDrawn();
}

uint64_t SdlHost::CommandsDrawn() const {
  return _drawer->CommandsDrawn();
}

uint64_t SdlHost::BatchesDrawn() const {
  return _drawer->BatchesDrawn();
}

Ref<Texture2D> SdlHost::Capture() {
  return _drawer->Capture();
}

}  // namespace Engyn
