#pragma once
#include <string_view>
#include <vector>

#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/events/Input.hpp"

namespace Engyn {

class App;
class Engine;

// Scripted input for the headless host. Each call queues raw events for the next snapshot;
// the calls that span frames (TapAt, Drag, Key) queue the rest for the snapshots after it.
// Positions are screen pixels from the bottom-left corner.
class FakeInput {
 public:
  FakeInput(Engine& engine, App& app);
  FakeInput(const FakeInput&) = delete;
  FakeInput& operator=(const FakeInput&) = delete;

  void Down(int finger, Vector2 p, TouchType type = TouchType::Direct);
  void Move(int finger, Vector2 p);
  void Up(int finger, Vector2 p);
  void Cancel(int finger);
  // Finger 0 down now, up at the next snapshot.
  void TapAt(Vector2 p);
  // Finger 0 down and up in the same snapshot.
  void TapSameFrame(Vector2 p);
  // Finger 0 down at the first point, moving along the path over `frames` snapshots, up at the
  // last point in the snapshot after.
  void Drag(const std::vector<Vector2>& path, int frames);

  void MouseMove(Vector2 p);
  void MouseDown(int button, Vector2 p);
  void MouseUp(int button, Vector2 p);
  void Wheel(float dy);
  // Pressed now, released at the next snapshot.
  void Key(KeyCode key);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Text typed for the next snapshot, in events of at most RawInputEvent::MaxTextBytes cut
  // between code points (bytes that are not UTF-8 go as they are, for the input to check).
  void Type(std::string_view text);

  // The host's focus and pause notices.
  void Focus(bool focused);
  void Pause(bool paused);

  InputSystem& System() { return _input; }

 private:
  void Queue(size_t frame, const RawInputEvent& e);
  void OnSnapshotTaken();

  InputSystem& _input;
  App& _app;
  // Events for later snapshots: [0] goes to the queue right after the next snapshot.
  std::vector<std::vector<RawInputEvent>> _later;
};

}  // namespace Engyn
