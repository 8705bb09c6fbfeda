/*
 * Builds an engine in a controlled setting (fake clock, collected log, fixed seed, simulated
 * screen) and steps it by hand. The clock, log sink and haptics backend it replaces are saved in
 * the constructor and put back in reverse order by the destructor. Screen size, seed and memory
 * size are set afresh by each host instead.
 */
#include "platform/engyn/headless/HeadlessHost.hpp"

#include <filesystem>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Haptics.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"

namespace Engyn {

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : _options(options), _clock(std::make_shared<FakeClock>()), _log(std::make_shared<CollectingLogSink>()) {
  // Clock, log and seed are in place before the engine is made, so its construction already uses
  // them.
  _previousClock = Clock::Set(_clock);
  if (_options.collectLog) _previousSink = Debug::SetSink(_log);
  Random::InitState(_options.seed);
  _engine = std::make_unique<Engine>();
  Screen::SetResolution(_options.screen.width, _options.screen.height);
  Screen::SetDpi(_options.screen.dpi);
  if (_options.screen.safeArea) Screen::SetSafeArea(*_options.screen.safeArea);
  App* app;
  try {
    app = &App::Current();
  } catch (const std::exception&) {
    // The desktop defaults need a home folder; a headless run does without one.
    App::SetCurrent(App::Headless(std::filesystem::temp_directory_path()));
    app = &App::Current();
  }
  // Each run starts from the headless device: a known memory size, and haptics recorded.
  app->SetPhysicalMemoryBytes(App::DefaultHeadlessMemoryBytes);
  // The callback answers 0 while no engine is current, so it does not read Time without one.
  _previousHaptics = Haptics::SetBackend(
      std::make_shared<NullHapticsBackend>([] { return Engine::CurrentOrNull() ? Time::frameCount() : 0; }));
  Haptics::SetEnabled(true);
  _link = std::make_unique<AppLink>(*_engine, *app);
  _input = std::make_unique<FakeInput>(*_engine, *app);
}

HeadlessHost::~HeadlessHost() {
  // Input and link were built on the engine, so they go before it.
  _input.reset();
  _link.reset();
  _engine.reset();  // teardown calls still reach the collected log
  Haptics::SetBackend(_previousHaptics);
  if (_options.collectLog) Debug::SetSink(_previousSink);
  Clock::Set(_previousClock);
}

const DrawList& HeadlessHost::GetDrawList() {
  return _engine->Module<CanvasPass>().GetDrawList();
}

void HeadlessHost::Step(double dt) {
  _clock->Advance(dt);
  _engine->Step(dt);
}

void HeadlessHost::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

// The condition is called up to maxFrames + 1 times: with 4 frames and a condition that stays
// false, five checks surround four steps.
bool HeadlessHost::StepUntil(const std::function<bool()>& done, int maxFrames, double dt) {
  if (done()) return true;
  for (int i = 0; i < maxFrames; ++i) {
    Step(dt);
    if (done()) return true;
  }
  return false;
}

}  // namespace Engyn
