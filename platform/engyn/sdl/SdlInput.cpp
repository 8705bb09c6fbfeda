/*
 * Translates SDL events into raw input events for the engine or notices for the app. Handle is the
 * entry: it scales window points or finger fractions to output pixels, and the helpers test those
 * against the game area before mapping them to the engine's screen. SetArea has to supply the area
 * and scales before positions mean anything. The held buttons, finger map and pinch state remember
 * what was pushed as down, so that a press leaving the area, or a pinch cut short by lost focus,
 * still gets its matching up.
 */
#include "platform/engyn/sdl/SdlInput.hpp"

#include <algorithm>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/sdl/SdlApi.hpp"

namespace Engyn {
namespace {

using K = RawInputEvent::Kind;

// SDL gives keys without a character codes far above 127, so they need this table, while printable
// ones fall through to the cast below. Handle pushes no key event for None.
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
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_F9:
      return KeyCode::F9;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      break;
  }
  // Below 128 SDL's key codes are the engine's (ASCII, lower-case letters, Delete).
  if (k > 0 && k < 128) return static_cast<KeyCode>(k);
  return KeyCode::None;
}

// Keys a text field repeats while held; other keys (the back key above all) act once a press.
bool RepeatsWhileEditing(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE:
    case SDLK_DELETE:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_HOME:
    case SDLK_END:
      return true;
    default:
      return false;
  }
}

// The result is also the bit position in _heldButtons. MouseMoved ends held presses for buttons 0
// to 2, so a further button needs that loop widened too; -1 must be dropped before it reaches a
// shift.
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

SdlInput::SdlInput(InputSystem& input, App& app) : _input(input), _app(app), _mouse(Nowhere) {
  _input.Push({K::MouseMove, 0, _mouse});
}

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
          // The Ctrl release may go to another window, so the pinch ends here or its two fingers
          // could stay down.
          EndPinch();
          _app.NotifyFocus(false);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          // A held press goes on to its release, which SDL still reports.
          if (_heldButtons != 0) break;
          _mouse = Nowhere;
          _input.Push({K::MouseMove, 0, _mouse});
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // The flag pairs the notices: a window maximised without having been minimised sends no
          // resume.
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
      // SDL also reports touches as mouse events under this id; they already arrive as finger
      // events and would count twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      MouseMoved(static_cast<float>(e.motion.x) * _pixelsPerPointX,
                 static_cast<float>(e.motion.y) * _pixelsPerPointY);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int b = ButtonOf(e.button.button);
      if (b < 0) break;
      MouseButton(e.type == SDL_MOUSEBUTTONDOWN, b, static_cast<float>(e.button.x) * _pixelsPerPointX,
                  static_cast<float>(e.button.y) * _pixelsPerPointY);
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
      if (Sdl().SDL_GetModState() & KMOD_CTRL) {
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
      const SDL_Keycode sym = e.key.keysym.sym;
      // Held Backspace in a text field goes on deleting, while a held letter sends only its first
      // key event; repeated characters come through SDL_TEXTINPUT instead.
      if (e.key.repeat && !(_input.TextInputWanted() && RepeatsWhileEditing(sym))) break;
      const bool down = e.type == SDL_KEYDOWN;
      // Letting go of either Ctrl ends the pinch, even with the other held; the next wheel step
      // then starts a new one around the cursor.
      if (!down && (sym == SDLK_LCTRL || sym == SDLK_RCTRL)) EndPinch();
      KeyCode key = KeyOf(sym);
      if (key != KeyCode::None) _input.Push({down ? K::KeyDown : K::KeyUp, static_cast<int>(key)});
      // Backspace is the back key too, which the engine reads as Escape.
      if (sym == SDLK_BACKSPACE)
        _input.Push({down ? K::KeyDown : K::KeyUp, static_cast<int>(KeyCode::Escape)});
      break;
    }
    case SDL_TEXTINPUT: {
      if (!_input.TextInputWanted()) break;  // typed before a field lost its focus
      RawInputEvent t{K::Text};
      // SDL ends the text with a zero byte; a full buffer may lack one.
      const char* text = e.text.text;
      size_t n = 0;
      while (n < sizeof e.text.text && text[n] != '\0') ++n;
      t.text.assign(text, n);
      _input.Push(t);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // Finger positions are fractions of the window.
      Finger(e.type, e.tfinger.fingerId, e.tfinger.x * static_cast<float>(_outputWidth),
             e.tfinger.y * static_cast<float>(_outputHeight));
      break;
    default:
      break;
  }
}

void SdlInput::SyncTextInput() {
  const bool want = _input.TextInputWanted();
  if (want == _textInput) return;
  _textInput = want;
  if (want)
    Sdl().SDL_StartTextInput();
  else
    Sdl().SDL_StopTextInput();
}

void SdlInput::SetArea(const GameArea& area, int outputWidth, int outputHeight, float pixelsPerPointX,
                       float pixelsPerPointY) {
  _area = area;
  _outputWidth = std::max(1, outputWidth);
  _outputHeight = std::max(1, outputHeight);
  // A scale of zero or less would put every position at the origin or mirror it, so it counts as
  // 1.
  _pixelsPerPointX = pixelsPerPointX > 0.f ? pixelsPerPointX : 1.f;
  _pixelsPerPointY = pixelsPerPointY > 0.f ? pixelsPerPointY : 1.f;
}

void SdlInput::ClampToArea(float& px, float& py) const {
  px = std::clamp(px, static_cast<float>(_area.x), static_cast<float>(_area.x + _area.width));
  py = std::clamp(py, static_cast<float>(_area.y), static_cast<float>(_area.y + _area.height));
}

void SdlInput::MouseMoved(float px, float py) {
  if (_area.Contains(px, py)) {
    _mouse = ToScreen(px, py);
    _input.Push({K::MouseMove, 0, _mouse});
    return;
  }
  // Over a bar: a held press ends at the edge it crossed; a hover is off the phone.
  if (_heldButtons == 0) return;
  // With the area starting at x 100, a left drag to x 60 is clamped to 100, which is screen x 0.
  // The move goes out before the releases so that the drag reaches the edge first, and clearing
  // the bits makes the real release later count for nothing.
  ClampToArea(px, py);
  _mouse = ToScreen(px, py);
  _input.Push({K::MouseMove, 0, _mouse});
  for (int b = 0; b < 3; ++b)
    if (_heldButtons & (1u << b)) _input.Push({K::MouseUp, b, _mouse});
  _heldButtons = 0;
}

void SdlInput::MouseButton(bool down, int button, float px, float py) {
  const uint32_t bit = 1u << button;
  if (down) {
    if (!_area.Contains(px, py)) return;
    _heldButtons |= bit;
  } else {
    if (!(_heldButtons & bit)) return;  // pressed outside, or already ended at the edge
    _heldButtons &= ~bit;
    ClampToArea(px, py);
  }
  _mouse = ToScreen(px, py);
  _input.Push({down ? K::MouseDown : K::MouseUp, button, _mouse});
}

void SdlInput::Finger(uint32_t type, int64_t id, float px, float py) {
  _input.SetTouchSupported(true);
  auto it = _fingers.find(id);
  if (type == SDL_FINGERDOWN) {
    if (!_area.Contains(px, py)) return;
    // Numbers run from 0 to 99, below the pinch's 100 and 101, and start again at 0 once no finger
    // is down. A down for a known id keeps its number.
    if (it == _fingers.end()) it = _fingers.emplace(id, _nextFinger++ % PinchFirstFinger).first;
    _input.Push({K::TouchDown, it->second, ToScreen(px, py)});
  } else if (it != _fingers.end()) {
    // A finger that slides out is lifted at the edge and forgotten, so its later motion does
    // nothing until it is put down again.
    const bool left = !_area.Contains(px, py);
    ClampToArea(px, py);
    const bool up = type == SDL_FINGERUP || left;
    _input.Push({up ? K::TouchUp : K::TouchMove, it->second, ToScreen(px, py)});
    if (up) _fingers.erase(it);
  }
  if (_fingers.empty()) _nextFinger = 0;
}

// The first step opens with both fingers 100 from the centre. One step up then moves them to 120,
// one step down to 80; the floor of 1 keeps them from crossing over.
void SdlInput::Pinch(float steps) {
  if (!_pinching) {
    _pinching = true;
    // The centre stays where the cursor was at the first step; moving the mouse meanwhile does not
    // shift the fingers.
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
