#include "platform/engyn/sdl/SdlInput.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/events/Input.hpp"

namespace Engyn {
namespace {

using K = RawInputEvent::Kind;

KeyCode KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    default:
      break;
  }
  // Below 128 SDL's key codes are the engine's (ASCII, lower-case letters).
  if (k > 0 && k < 128) return static_cast<KeyCode>(k);
  return KeyCode::None;
}

int ButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      _app.Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          _app.NotifyFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          EndPinch();
          _app.NotifyFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!_minimized) {
            _minimized = true;
            _app.NotifyPause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (_minimized) {
            _minimized = false;
            _app.NotifyPause(false);
          }
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      _mouse = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      _input.Push({K::MouseMove, 0, _mouse});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int b = ButtonOf(e.button.button);
      if (b < 0) break;
      _mouse = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      _input.Push({e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp, b, _mouse});
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float dy = e.wheel.preciseY;
      float dx = e.wheel.preciseX;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        dx = -dx;
        dy = -dy;
      }
      if (SDL_GetModState() & KMOD_CTRL) {
        Pinch(dy);
      } else {
        RawInputEvent w{K::Wheel, 0, _mouse};
        w.delta = {dx, dy};
        _input.Push(w);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      const bool down = e.type == SDL_KEYDOWN;
      const SDL_Keycode sym = e.key.keysym.sym;
      if (!down && (sym == SDLK_LCTRL || sym == SDLK_RCTRL)) EndPinch();
      KeyCode key = KeyOf(sym);
      if (key != KeyCode::None) _input.Push({down ? K::KeyDown : K::KeyUp, static_cast<int>(key)});
      // Backspace is the back key too, which the engine reads as Escape.
      if (sym == SDLK_BACKSPACE)
        _input.Push({down ? K::KeyDown : K::KeyUp, static_cast<int>(KeyCode::Escape)});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = 0;
      SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID);
      int h = _height;
      if (window)
        SDL_GetWindowSize(window, &w, &h);
      else
        w = _height;
      Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
      _input.SetTouchSupported(true);
      auto it = _fingers.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (it == _fingers.end())
          it = _fingers.emplace(e.tfinger.fingerId, _nextFinger++ % PinchFirstFinger).first;
        _input.Push({K::TouchDown, it->second, p});
      } else if (it != _fingers.end()) {
        _input.Push({e.type == SDL_FINGERUP ? K::TouchUp : K::TouchMove, it->second, p});
        if (e.type == SDL_FINGERUP) _fingers.erase(it);
      }
      if (_fingers.empty()) _nextFinger = 0;
      break;
    }
    default:
      break;
  }
}

void SdlInput::Pinch(float steps) {
  if (!_pinching) {
    _pinching = true;
    _pinchCentre = _mouse;
    _pinchRadius = PinchStartRadius;
    _input.Push({K::TouchDown, PinchFirstFinger, {_pinchCentre.x - _pinchRadius, _pinchCentre.y}});
    _input.Push({K::TouchDown, PinchFirstFinger + 1, {_pinchCentre.x + _pinchRadius, _pinchCentre.y}});
  }
  // Wheel up spreads the fingers (zoom in), down brings them together.
  _pinchRadius = std::max(1.f, _pinchRadius + steps * PinchPixelsPerStep);
  _input.Push({K::TouchMove, PinchFirstFinger, {_pinchCentre.x - _pinchRadius, _pinchCentre.y}});
  _input.Push({K::TouchMove, PinchFirstFinger + 1, {_pinchCentre.x + _pinchRadius, _pinchCentre.y}});
}

void SdlInput::EndPinch() {
  if (!_pinching) return;
  _pinching = false;
  _input.Push({K::TouchUp, PinchFirstFinger, {_pinchCentre.x - _pinchRadius, _pinchCentre.y}});
  _input.Push({K::TouchUp, PinchFirstFinger + 1, {_pinchCentre.x + _pinchRadius, _pinchCentre.y}});
}

}  // namespace Engyn
