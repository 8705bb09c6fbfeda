/*
 * Turns the raw events a backend queues into one steady picture of input per frame. Push only
 * stores events; the engine's input hook calls Snapshot, which applies them in arrival order and
 * then publishes the values the getters read. Between snapshots the getters keep their answers,
 * except that UseKey can withdraw a key press and the cursor lock changes the mouse position.
 * Named buttons and axes are worked out on each call from the same key sets and scroll.
 */
#include "platform/engyn/events/Input.hpp"

#include <string>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Engyn {

InputSystem::InputSystem(Engine& engine) {
  _touchSupported = App::Current().IsMobilePlatform();
  // The callback holds this object and the engine by address, so both must outlive the hook.
  engine.Hook(FrameHook::Input) +=
      Action<>::Keyed(this, "input snapshot", [this, &engine] { Snapshot(engine.GetTime().unscaledTime()); });
}

InputSystem& InputSystem::Current() {
  return Engine::Current().Module<InputSystem>();
}

namespace {
// The longest start of `text` of at most `bytes` that ends between code points of the sanitized
// text (it is well-formed, so only lead bytes start one).
size_t CutAt(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text.size();
  // With "aé" (61 C3 A9) and a limit of 2, text[2] is a continuation byte, so the cut steps back
  // to 1 and the whole é is left out.
  size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}
}  // namespace

void InputSystem::Push(const RawInputEvent& e) {
  if (e.kind != RawInputEvent::Kind::Text) {
    _queue.push_back(e);
    return;
  }
  // Outside input: checked here, so nothing behind it sees malformed or unbounded text.
  RawInputEvent t = e;
  // The first limit, 256 raw bytes, bounds the sanitizing work. The second must follow it, because
  // a replaced byte grows to the three bytes of U+FFFD.
  t.text = Utf8::Sanitize(std::string_view(e.text).substr(0, RawInputEvent::MaxTextBytes * 4));
  t.text.resize(CutAt(t.text, RawInputEvent::MaxTextBytes));
  if (!t.text.empty()) _queue.push_back(std::move(t));
}

void InputSystem::UseKey(KeyCode key) {
  auto k = static_cast<size_t>(key);
  // bitset::reset throws for a position past its end, hence the range check.
  if (k > 0 && k < KeyCodeCount) _keysDown.reset(k);
}

InputSystem::Finger* InputSystem::FindFinger(int id) {
  // Ended fingers are passed over, so an id reused within one batch gets a new entry while the old
  // one still reports its end.
  for (Finger& f : _fingers)
    if (f.id == id && !f.lifted && !f.canceled) return &f;
  return nullptr;
}

void InputSystem::Apply(const RawInputEvent& e) {
  using K = RawInputEvent::Kind;
  switch (e.kind) {
    case K::TouchDown: {
      if (FindFinger(e.id)) break;  // a repeated down of a finger already on the screen
      bool others = false;
      for (const Finger& f : _fingers) others |= !f.ignored;
      Finger f{e.id, e.position, e.position, 0.0, e.touchType};
      // Decided once, at contact: an ignored finger stays ignored after the other one lifts.
      f.ignored = !_multiTouch && others;
      _fingers.push_back(f);
      break;
    }
    case K::TouchMove:
      if (Finger* f = FindFinger(e.id)) f->position = e.position;
      break;
    case K::TouchUp:
    case K::TouchCancel:
      if (Finger* f = FindFinger(e.id)) {
        // A cancel keeps the last known position instead of the event's.
        f->position = e.kind == K::TouchUp ? e.position : f->position;
        (e.kind == K::TouchUp ? f->lifted : f->canceled) = true;
      }
      break;
    case K::MouseMove:
      _mouseNow = e.position;
      break;
    case K::MouseDown:
    case K::MouseUp:
      _mouseNow = e.position;
      if (e.id >= 0 && e.id < MouseButtonCount) {
        // A press and release in one batch set both edge flags and leave the button not held, so a
        // quick click is not lost.
        bool down = e.kind == K::MouseDown;
        (down ? _mouseDownNow : _mouseUpNow)[e.id] = true;
        _mouseHeld[e.id] = down;
      }
      break;
    case K::Wheel:
      _scrollNow = {_scrollNow.x + e.delta.x, _scrollNow.y + e.delta.y};
      break;
    case K::KeyDown:
    case K::KeyUp:
      if (e.id > 0 && e.id < KeyCodeCount) {
        bool down = e.kind == K::KeyDown;
        (down ? _keysDownNow : _keysUpNow).set(static_cast<size_t>(e.id));
        _keysHeld.set(static_cast<size_t>(e.id), down);
      }
      break;
    case K::Text: {
      // Once something was dropped, so is all after it: the text keeps its order.
      const size_t room = _textDropped > 0 ? 0 : MaxFrameTextBytes - _textNow.size();
      // With 4090 bytes used, ten ASCII bytes find room for 6 and 4 are dropped; later text this
      // frame then finds no room. Taking no more than the room keeps the subtraction above from
      // wrapping.
      const size_t take = CutAt(e.text, room);
      _textNow.append(e.text, 0, take);
      _textDropped += e.text.size() - take;
      break;
    }
  }
}

void InputSystem::Snapshot(double unscaledTime) {
  // Fingers that ended at the last snapshot are gone now.
  std::erase_if(_fingers, [](const Finger& f) { return !f.fresh && (f.lifted || f.canceled); });
  // Swapping lets both vectors keep their capacity from frame to frame.
  _applying.swap(_queue);
  _queue.clear();
  for (const RawInputEvent& e : _applying) Apply(e);
  _applying.clear();

  _touches.clear();
  for (Finger& f : _fingers) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.type = f.type;
    if (f.fresh) {
      // A finger that came and went between two snapshots is reported once, as Ended or Canceled,
      // without a Began.
      t.phase = f.lifted ? TouchPhase::Ended : f.canceled ? TouchPhase::Canceled : TouchPhase::Began;
      f.reportedAt = unscaledTime;
    } else {
      // Several moves in a batch merge: from (10,10) through (14,10) to (20,12) gives (10,2).
      t.deltaPosition = {f.position.x - f.reported.x, f.position.y - f.reported.y};
      t.deltaTime = static_cast<float>(unscaledTime - f.reportedAt);
      bool moved = t.deltaPosition.x != 0.f || t.deltaPosition.y != 0.f;
      t.phase = f.lifted     ? TouchPhase::Ended
                : f.canceled ? TouchPhase::Canceled
                : moved      ? TouchPhase::Moved
                             : TouchPhase::Stationary;
      // Only movement restarts the clock. A finger that moved at 1.0 s and rests at 1.1 and 1.2
      // reports about 0.1, then 0.2.
      if (moved) f.reportedAt = unscaledTime;
    }
    f.fresh = false;
    f.reported = f.position;
    // Ignored fingers are still tracked, so their later events find them, but they are left out
    // here.
    if (!f.ignored) _touches.push_back(t);
  }

  _mouse = _mouseNow;
  _scroll = _scrollNow;
  // Scroll is an amount per frame and starts again at zero; the mouse position carries over.
  _scrollNow = {};
  for (int b = 0; b < MouseButtonCount; ++b) {
    _mouseDown[b] = _mouseDownNow[b];
    _mouseUp[b] = _mouseUpNow[b];
    _mouseDownNow[b] = _mouseUpNow[b] = false;
  }
  _keysDown = _keysDownNow;
  _keysUp = _keysUpNow;
  _keysDownNow.reset();
  _keysUpNow.reset();
  // Swap, then clear: last frame's text is discarded and its buffer collects the next.
  _text.swap(_textNow);
  _textNow.clear();
  if (_textDropped > 0) {
    Debug::LogWarning("Typed text past " + std::to_string(MaxFrameTextBytes) +
                      " bytes in one frame was dropped (" + std::to_string(_textDropped) + " bytes)");
    _textDropped = 0;
  }
}

const Touch& InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount())
    throw OutOfRangeError("Index out of bounds: " + std::to_string(index));
  // The reference holds only until the next snapshot rebuilds the list.
  return _touches[static_cast<size_t>(index)];
}

Vector2 InputSystem::MousePosition() const {
  if (_lockState == CursorLockMode::Locked)
    return {static_cast<float>(Screen::width()) / 2.f, static_cast<float>(Screen::height()) / 2.f};
  return _mouse;
}

bool InputSystem::GetMouseButton(int button) const {
  return button >= 0 && button < MouseButtonCount && _mouseHeld[button];
}
bool InputSystem::GetMouseButtonDown(int button) const {
  return button >= 0 && button < MouseButtonCount && _mouseDown[button];
}
bool InputSystem::GetMouseButtonUp(int button) const {
  return button >= 0 && button < MouseButtonCount && _mouseUp[button];
}

// Names match exactly, case included.
InputSystem::Mapping InputSystem::MappingOf(std::string_view name) {
  if (name == "Horizontal") return Mapping::Horizontal;
  if (name == "Vertical") return Mapping::Vertical;
  if (name == "Submit") return Mapping::Submit;
  if (name == "Cancel") return Mapping::Cancel;
  if (name == "Mouse ScrollWheel") return Mapping::ScrollWheel;
  throw ArgumentError("Input Button " + std::string(name) + " is not setup.");
}

// The caller picks the moment by the set it passes: held, pressed or released this frame.
bool InputSystem::Pressed(Mapping m, const std::bitset<KeyCodeCount>& set) const {
  auto any = [&](std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys)
      if (Bit(set, k)) return true;
    return false;
  };
  switch (m) {
    case Mapping::Horizontal:
      return any({KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D});
    case Mapping::Vertical:
      return any({KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::W, KeyCode::S});
    case Mapping::Submit:
      return any({KeyCode::Return, KeyCode::KeypadEnter});
    case Mapping::Cancel:
      return any({KeyCode::Escape});
    case Mapping::ScrollWheel:
      return false;
  }
  return false;
}

bool InputSystem::GetButton(std::string_view name) const {
  Mapping m = MappingOf(name);
  // The wheel has no held state, so it counts as held in a frame with net vertical scroll.
  if (m == Mapping::ScrollWheel) return _scroll.y != 0.f;
  return Pressed(m, _keysHeld);
}
bool InputSystem::GetButtonDown(std::string_view name) const {
  Mapping m = MappingOf(name);
  if (m == Mapping::ScrollWheel) return false;
  return Pressed(m, _keysDown);
}
bool InputSystem::GetButtonUp(std::string_view name) const {
  Mapping m = MappingOf(name);
  if (m == Mapping::ScrollWheel) return false;
  return Pressed(m, _keysUp);
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  // Opposite directions cancel: the right arrow with A gives 1 - 1 = 0, while the right arrow with
  // D still gives 1.
  auto held = [&](KeyCode a, KeyCode b) { return Bit(_keysHeld, a) || Bit(_keysHeld, b); };
  switch (MappingOf(name)) {
    case Mapping::Horizontal:
      return (held(KeyCode::RightArrow, KeyCode::D) ? 1.f : 0.f) -
             (held(KeyCode::LeftArrow, KeyCode::A) ? 1.f : 0.f);
    case Mapping::Vertical:
      return (held(KeyCode::UpArrow, KeyCode::W) ? 1.f : 0.f) -
             (held(KeyCode::DownArrow, KeyCode::S) ? 1.f : 0.f);
    case Mapping::Submit:
      return Pressed(Mapping::Submit, _keysHeld) ? 1.f : 0.f;
    case Mapping::Cancel:
      return Pressed(Mapping::Cancel, _keysHeld) ? 1.f : 0.f;
    case Mapping::ScrollWheel:
      // Not limited to -1..1, unlike the key axes.
      return _scroll.y;
  }
  return 0.f;
}

}  // namespace Engyn
