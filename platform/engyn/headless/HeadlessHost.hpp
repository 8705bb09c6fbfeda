#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engyn/app/Haptics.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/headless/AppLink.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/ui/DrawList.hpp"

namespace Engyn {

// The simulated device screen.
struct HeadlessScreen {
  int width = 1080;
  int height = 1920;
  float dpi = 420.f;
  std::optional<Rect> safeArea{};  // none: the whole screen
};

struct HeadlessOptions {
  double frameDelta = 1.0 / 60.0;  // default step
  int32_t seed = 1;                // the engine's random generator
  bool collectLog = true;          // console entries go to Log() instead of stderr
  HeadlessScreen screen{};
};

// An engine stepped by hand, with a fake clock that moves with the frames: deterministic runs
// for tests and CI. One per test; it replaces the clock and the log sink while it lives. The
// current App's focus, pause and quit notices reach the engine, and the frame polls the web
// transport (set a fake one with ScopedWebTransport).
class HeadlessHost {
 public:
  explicit HeadlessHost(HeadlessOptions options = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Engine& GetEngine() { return *_engine; }
  FakeClock& Clock() { return *_clock; }
  CollectingLogSink& Log() { return *_log; }
  // Scripted touches, mouse, keys, focus and pause; they apply at the next frame's snapshot.
  FakeInput& Input() { return *_input; }
  // The draw list of the last canvas pass, kept for queries.
  const DrawList& GetDrawList();

  // One frame of `dt` seconds (the options' default when omitted); the clock moves first.
  void Step() { Step(_options.frameDelta); }
  void Step(double dt);
  void StepFrames(int frames) { StepFrames(frames, _options.frameDelta); }
  void StepFrames(int frames, double dt);
  // Steps until `done` holds (checked before the first frame and after each one) or
  // `maxFrames` frames have run; true when it held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    return StepUntil(done, maxFrames, _options.frameDelta);
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames, double dt);

  // Destroyed engine objects still held somewhere (leaks show as a count that stays up).
  static int64_t ZombieCount() { return EngineObject::ZombieCount(); }

 private:
  HeadlessOptions _options;
  std::shared_ptr<FakeClock> _clock;
  std::shared_ptr<IClock> _previousClock;
  std::shared_ptr<CollectingLogSink> _log;
  std::shared_ptr<ILogSink> _previousSink;
  std::shared_ptr<HapticsBackend> _previousHaptics;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<AppLink> _link;
  std::unique_ptr<FakeInput> _input;
};

}  // namespace Engyn
