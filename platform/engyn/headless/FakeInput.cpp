/*
 * Turns scripted gestures into raw events for the input system. Events for the coming snapshot are
 * pushed at once, while later ones wait in _later, whose front bucket a hook releases after each
 * snapshot. A gesture that spans frames therefore plays out only as the engine steps, and gestures
 * queued together share the same buckets. Focus and pause skip this queue and go to the App.
 */
#include "platform/engyn/headless/FakeInput.hpp"

#include <algorithm>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

using K = RawInputEvent::Kind;

FakeInput::FakeInput(Engine& engine, App& app) : _input(engine.Module<InputSystem>()), _app(app) {
  // Made after the input system, so this runs right after its snapshot.
  engine.Hook(FrameHook::Input) += Action<>::Keyed(this, "fake input", [this] { OnSnapshotTaken(); });
}

// Frame 0 is the next snapshot and n waits in _later[n - 1]. With _later empty, Queue(3, e) makes
// three buckets and fills the last; the empty ones before it keep the delay.
void FakeInput::Queue(size_t frame, const RawInputEvent& e) {
  if (frame == 0) {
    _input.Push(e);
    return;
  }
  if (_later.size() < frame) _later.resize(frame);
  _later[frame - 1].push_back(e);
}

void FakeInput::OnSnapshotTaken() {
  if (_later.empty()) return;
  // This frame's snapshot is already taken, so events pushed here are seen in the next one.
  // Dropping the front bucket then brings the others one snapshot closer.
  for (const RawInputEvent& e : _later.front()) _input.Push(e);
  _later.erase(_later.begin());
}

void FakeInput::Down(int finger, Vector2 p, TouchType type) {
  _input.SetTouchSupported(true);
  RawInputEvent e{K::TouchDown, finger, p};
  e.touchType = type;
  Queue(0, e);
}
void FakeInput::Move(int finger, Vector2 p) {
  Queue(0, {K::TouchMove, finger, p});
}
void FakeInput::Up(int finger, Vector2 p) {
  Queue(0, {K::TouchUp, finger, p});
}
void FakeInput::Cancel(int finger) {
  Queue(0, {K::TouchCancel, finger});
}

void FakeInput::TapAt(Vector2 p) {
  Down(0, p);
  Queue(1, {K::TouchUp, 0, p});
}

void FakeInput::TapSameFrame(Vector2 p) {
  Down(0, p);
  Up(0, p);
}

void FakeInput::Drag(const std::vector<Vector2>& path, int frames) {
  if (path.empty()) return;
  Down(0, path.front());
  // At least one move is sent before the release; a negative count could also wrap in the casts to
  // size_t below.
  frames = std::max(frames, 1);
  // Evenly along the polyline's length, one point per snapshot.
  std::vector<float> lengths{0.f};
  for (size_t i = 1; i < path.size(); ++i)
    lengths.push_back(lengths.back() + Vector2::Distance(path[i - 1], path[i]));
  float total = lengths.back();
  for (int f = 1; f <= frames; ++f) {
    // For (0,0), (30,0), (30,10) over 4 frames the lengths are 0, 30, 40 and the wanted distances
    // 10, 20, 30, 40, which gives (10,0), (20,0), (30,0), (30,10).
    float want = total * static_cast<float>(f) / static_cast<float>(frames);
    // Stays the end point for a path of one point, or when rounding puts the wanted distance past
    // the last length.
    Vector2 p = path.back();
    for (size_t i = 1; i < path.size(); ++i) {
      if (lengths[i] >= want) {
        float seg = lengths[i] - lengths[i - 1];
        // A repeated point makes a segment of length zero; its end is taken instead of dividing by
        // zero.
        float t = seg > 0.f ? (want - lengths[i - 1]) / seg : 1.f;
        p = Vector2::LerpUnclamped(path[i - 1], path[i], t);
        break;
      }
    }
    Queue(static_cast<size_t>(f), {K::TouchMove, 0, p});
  }
  Queue(static_cast<size_t>(frames) + 1, {K::TouchUp, 0, path.back()});
}

void FakeInput::MouseMove(Vector2 p) {
  Queue(0, {K::MouseMove, 0, p});
}
void FakeInput::MouseDown(int button, Vector2 p) {
  Queue(0, {K::MouseDown, button, p});
}
void FakeInput::MouseUp(int button, Vector2 p) {
  Queue(0, {K::MouseUp, button, p});
}
void FakeInput::Wheel(float dy) {
  RawInputEvent e{K::Wheel};
  e.delta = {0.f, dy};
  Queue(0, e);
}

void FakeInput::Key(KeyCode key) {
  KeyDown(key);
  Queue(1, {K::KeyUp, static_cast<int>(key)});
}
void FakeInput::KeyDown(KeyCode key) {
  Queue(0, {K::KeyDown, static_cast<int>(key)});
}
void FakeInput::KeyUp(KeyCode key) {
  Queue(0, {K::KeyUp, static_cast<int>(key)});
}

void FakeInput::Type(std::string_view text) {
  while (!text.empty()) {
    size_t cut = std::min(text.size(), RawInputEvent::MaxTextBytes);
    // Back to a lead byte, unless the whole event would be continuation bytes.
    size_t at = cut;
    while (at < text.size() && at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    // If the limit were 4 bytes, "abc" followed by a two-byte character would be cut at 3, and the
    // character would go whole into the next event. Keeping cut above zero is what ends the loop.
    if (at > 0) cut = at;
    RawInputEvent e{K::Text};
    e.text.assign(text.substr(0, cut));
    Queue(0, e);
    text.remove_prefix(cut);
  }
}

void FakeInput::Focus(bool focused) {
  _app.NotifyFocus(focused);
}
void FakeInput::Pause(bool paused) {
  _app.NotifyPause(paused);
}

}  // namespace Engyn
