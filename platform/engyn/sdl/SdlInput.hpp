#pragma once
#include <cstdint>
#include <map>

#include "platform/engyn/core/Vector2.hpp"

union SDL_Event;

namespace Engyn {

class App;
class InputSystem;

// Turns SDL's events into the engine's raw input events and the app's notices: the mouse as
// the mouse, touches as touches, keys (Escape and Backspace also as the back key), the wheel,
// Ctrl+wheel as a two-finger pinch around the cursor, focus and minimise as focus and pause
// notices, and the close button as App::Quit.
class SdlInput {
 public:
  static constexpr int PinchFirstFinger = 100;  // clear of SDL's own touch ids
  static constexpr float PinchStartRadius = 100.f;
  static constexpr float PinchPixelsPerStep = 20.f;

  SdlInput(InputSystem& input, App& app) : _input(input), _app(app) {}

  // The window's height in pixels (SDL counts y downward, the engine upward).
  void SetWindowHeight(int height) { _height = height; }
  // One event; window size changes are the host's.
  void Handle(const SDL_Event& e);
  bool Minimized() const { return _minimized; }

 private:
  Vector2 ToScreen(float x, float y) const { return {x, static_cast<float>(_height) - y}; }
  void Pinch(float steps);
  void EndPinch();

  InputSystem& _input;
  App& _app;
  int _height = 1;
  bool _minimized = false;
  Vector2 _mouse;
  bool _pinching = false;
  Vector2 _pinchCentre;
  float _pinchRadius = 0.f;
  std::map<int64_t, int> _fingers;  // SDL finger id -> ours
  int _nextFinger = 0;
};

}  // namespace Engyn
