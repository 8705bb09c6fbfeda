#pragma once
#include <cstdint>
#include <map>

#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/sdl/GameArea.hpp"

union SDL_Event;

namespace Engyn {

class App;
class InputSystem;

// Turns SDL's events into the engine's raw input events and the app's notices: the mouse as
// the mouse, touches as touches, keys (Escape and Backspace also as the back key), typed text
// (taken only while a text field is being edited; composition is not read), the wheel,
// Ctrl+wheel as a two-finger pinch around the cursor, focus and minimise as focus and pause
// notices, and the close button as App::Quit. Positions are mapped into the game area; a press
// outside it reaches nothing, and a press dragged out of it ends at its edge, as a finger leaving
// a phone's screen does.
class SdlInput {
 public:
  static constexpr int PinchFirstFinger = 100;  // clear of SDL's own touch ids
  static constexpr float PinchStartRadius = 100.f;
  static constexpr float PinchPixelsPerStep = 20.f;

  // Where the pointer is while none stands over the window (before it first comes in, after it
  // left): over nothing, so nothing scrolling under a corner counts as hovered.
  static constexpr Vector2 Nowhere{-1.0e6f, -1.0e6f};

  SdlInput(InputSystem& input, App& app);

  // Where the game area lies in the renderer's output, and how many output pixels a window
  // point is (above 1 on high-density displays). SDL counts y downward, the engine upward.
  void SetArea(const GameArea& area, int outputWidth, int outputHeight, float pixelsPerPointX,
               float pixelsPerPointY);
  // One event; window size changes are the host's.
  void Handle(const SDL_Event& e);
  bool Minimized() const { return _minimized; }
  // Starts SDL's text input while the engine wants it and stops it otherwise, so the window
  // raises no input method or on-screen keyboard for nothing.
  void SyncTextInput();

 private:
  // From output pixels to the engine's screen (the area's pixels, y up).
  Vector2 ToScreen(float px, float py) const {
    return {px - static_cast<float>(_area.x), static_cast<float>(_area.y + _area.height) - py};
  }
  // The nearest point of the area's edge or inside it, in output pixels.
  void ClampToArea(float& px, float& py) const;
  void MouseMoved(float px, float py);
  void MouseButton(bool down, int button, float px, float py);
  void Finger(uint32_t type, int64_t id, float px, float py);
  void Pinch(float steps);
  void EndPinch();

  InputSystem& _input;
  App& _app;
  GameArea _area;
  int _outputWidth = 1, _outputHeight = 1;
  float _pixelsPerPointX = 1.f, _pixelsPerPointY = 1.f;
  uint32_t _heldButtons = 0;  // bit per button pressed inside the area and not yet ended
  bool _minimized = false;
  bool _textInput = true;  // SDL starts with text input on; the first sync stops it
  Vector2 _mouse;
  bool _pinching = false;
  Vector2 _pinchCentre;
  float _pinchRadius = 0.f;
  std::map<int64_t, int> _fingers;  // SDL finger id -> ours
  int _nextFinger = 0;
};

}  // namespace Engyn
