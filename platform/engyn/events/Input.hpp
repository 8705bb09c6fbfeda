#pragma once
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Vector2.hpp"

namespace Engyn {

class Engine;

enum class TouchPhase : uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType : uint8_t { Direct = 0, Indirect = 1, Stylus = 2 };
enum class CursorLockMode : uint8_t { None = 0, Locked = 1, Confined = 2 };

// One finger on the screen as this frame's snapshot reports it.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the finger's previous report
  float deltaTime = 0.f;  // unscaled seconds since the finger's previous report
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
};

// Key codes the backends report. Escape also stands for the Android back key. Below 128 they
// are ASCII, letters lower-case.
enum class KeyCode : uint16_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Home = 278,
  End = 279,
  F9 = 290,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
};
inline constexpr int KeyCodeCount = 512;

// What a backend saw since the last snapshot, in the order it happened.
struct RawInputEvent {
  enum class Kind : uint8_t {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,  // typed text, UTF-8
  };
  static constexpr size_t MaxTextBytes = 64;  // of one text event, as the window system sends it
  Kind kind = Kind::MouseMove;
  int id = 0;          // finger id, mouse button (0 left, 1 right, 2 middle) or key code
  Vector2 position{};  // touches and mouse: screen pixels from the bottom-left corner
  Vector2 delta{};     // wheel: the scroll amount (y up)
  TouchType touchType = TouchType::Direct;
  std::string text = {};  // Text: at most MaxTextBytes (Push cuts it at a code point)
};

// The input of one frame, made in the frame's input phase from the raw events the backend
// queued since the last one, and unchanged until the next. One per engine.
class InputSystem {
 public:
  static constexpr int MouseButtonCount = 3;

  explicit InputSystem(Engine& engine);
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The running engine's (made on first use).
  static InputSystem& Current();

  // The text of one frame is bounded; what comes past it is dropped, with one log line.
  static constexpr size_t MaxFrameTextBytes = 4096;

  // Backends: queue an event for the next snapshot.
  void Push(const RawInputEvent& e);
  // Device facts.
  void SetTouchSupported(bool v) { _touchSupported = v; }
  void SetMousePresent(bool v) { _mousePresent = v; }

  // Makes the snapshot from the queue (the frame does this in its input phase).
  void Snapshot(double unscaledTime);

  int TouchCount() const { return static_cast<int>(_touches.size()); }
  // Throws OutOfRangeError for an index outside 0..TouchCount()-1.
  const Touch& GetTouch(int index) const;
  bool TouchSupported() const { return _touchSupported; }
  // Off: only the first finger that touched is reported; fingers added while it is down are
  // never reported. Applies from the next snapshot.
  bool MultiTouchEnabled() const { return _multiTouch; }
  void SetMultiTouchEnabled(bool v) { _multiTouch = v; }

  bool MousePresent() const { return _mousePresent; }
  // The centre of the screen while the cursor is locked.
  Vector2 MousePosition() const;
  Vector2 MouseScrollDelta() const { return _scroll; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  bool GetKey(KeyCode key) const { return Bit(_keysHeld, key); }
  bool GetKeyDown(KeyCode key) const { return Bit(_keysDown, key); }
  bool GetKeyUp(KeyCode key) const { return Bit(_keysUp, key); }
  // Takes this frame's press of the key: GetKeyDown and the named buttons read it as not
  // pressed for the rest of the frame (a text field being edited keeps Escape and Backspace
  // from the back key). The key stays held.
  void UseKey(KeyCode key);

  // The frame's typed text in the order it came, well-formed UTF-8 (malformed bytes become
  // U+FFFD), at most MaxFrameTextBytes.
  const std::string& InputString() const { return _text; }
  // Whether a text field is being edited; a window host takes text input (and may raise an
  // on-screen keyboard) only while it is.
  bool TextInputWanted() const { return _textInputWanted; }
  void SetTextInputWanted(bool v) { _textInputWanted = v; }

  // Named buttons and axes: "Horizontal" (arrows, A/D), "Vertical" (arrows, W/S), "Submit"
  // (Enter), "Cancel" (Escape), "Mouse ScrollWheel" (the wheel). Throws ArgumentError for
  // another name.
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;

  CursorLockMode LockState() const { return _lockState; }
  void SetLockState(CursorLockMode mode) { _lockState = mode; }

 private:
  struct Finger {
    int id;
    Vector2 position;
    Vector2 reported;   // position at the last report
    double reportedAt;  // unscaled time of the last report
    TouchType type;
    bool fresh = true;  // not reported yet
    bool lifted = false;
    bool canceled = false;
    bool ignored = false;  // came while multi-touch was off and another finger was down
  };
  enum class Mapping : uint8_t { Horizontal, Vertical, Submit, Cancel, ScrollWheel };
  static bool Bit(const std::bitset<KeyCodeCount>& set, KeyCode key) {
    auto k = static_cast<size_t>(key);
    return k < KeyCodeCount && set.test(k);
  }
  static Mapping MappingOf(std::string_view name);
  Finger* FindFinger(int id);
  void Apply(const RawInputEvent& e);
  bool Pressed(Mapping m, const std::bitset<KeyCodeCount>& set) const;

  std::vector<RawInputEvent> _queue, _applying;
  std::vector<Finger> _fingers;  // in order of first contact
  std::vector<Touch> _touches;
  std::bitset<KeyCodeCount> _keysHeld, _keysDown, _keysUp, _keysDownNow, _keysUpNow;
  bool _mouseHeld[MouseButtonCount] = {};
  bool _mouseDown[MouseButtonCount] = {};
  bool _mouseUp[MouseButtonCount] = {};
  bool _mouseDownNow[MouseButtonCount] = {};
  bool _mouseUpNow[MouseButtonCount] = {};
  Vector2 _mouse, _mouseNow;
  Vector2 _scroll, _scrollNow;
  std::string _text, _textNow;
  size_t _textDropped = 0;  // bytes past the frame's bound
  bool _textInputWanted = false;
  bool _touchSupported = false;
  bool _mousePresent = true;
  bool _multiTouch = true;
  CursorLockMode _lockState = CursorLockMode::None;
};

// The running engine's snapshot.
class Input {
 public:
  static int TouchCount() { return InputSystem::Current().TouchCount(); }
  static Touch GetTouch(int index) { return InputSystem::Current().GetTouch(index); }
  static bool TouchSupported() { return InputSystem::Current().TouchSupported(); }
  static bool MultiTouchEnabled() { return InputSystem::Current().MultiTouchEnabled(); }
  static void SetMultiTouchEnabled(bool v) { InputSystem::Current().SetMultiTouchEnabled(v); }
  static bool MousePresent() { return InputSystem::Current().MousePresent(); }
  static Vector2 MousePosition() { return InputSystem::Current().MousePosition(); }
  static Vector2 MouseScrollDelta() { return InputSystem::Current().MouseScrollDelta(); }
  static bool GetMouseButton(int b) { return InputSystem::Current().GetMouseButton(b); }
  static bool GetMouseButtonDown(int b) { return InputSystem::Current().GetMouseButtonDown(b); }
  static bool GetMouseButtonUp(int b) { return InputSystem::Current().GetMouseButtonUp(b); }
  static bool GetKey(KeyCode k) { return InputSystem::Current().GetKey(k); }
  static bool GetKeyDown(KeyCode k) { return InputSystem::Current().GetKeyDown(k); }
  static bool GetKeyUp(KeyCode k) { return InputSystem::Current().GetKeyUp(k); }
  static const std::string& InputString() { return InputSystem::Current().InputString(); }
  static bool GetButton(std::string_view n) { return InputSystem::Current().GetButton(n); }
  static bool GetButtonDown(std::string_view n) { return InputSystem::Current().GetButtonDown(n); }
  static bool GetButtonUp(std::string_view n) { return InputSystem::Current().GetButtonUp(n); }
  static float GetAxisRaw(std::string_view n) { return InputSystem::Current().GetAxisRaw(n); }
  static CursorLockMode LockState() { return InputSystem::Current().LockState(); }
  static void SetLockState(CursorLockMode m) { InputSystem::Current().SetLockState(m); }
};

}  // namespace Engyn
