#include "platform/engyn/headless/HeadlessHost.hpp"

#include "platform/engyn/core/Random.hpp"

namespace Engyn {

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : _options(options), _clock(std::make_shared<FakeClock>()), _log(std::make_shared<CollectingLogSink>()) {
  _previousClock = Clock::Set(_clock);
  if (_options.collectLog) _previousSink = Debug::SetSink(_log);
  Random::InitState(_options.seed);
  _engine = std::make_unique<Engine>();
}

HeadlessHost::~HeadlessHost() {
  _engine.reset();  // teardown calls still reach the collected log
  if (_options.collectLog) Debug::SetSink(_previousSink);
  Clock::Set(_previousClock);
}

void HeadlessHost::Step(double dt) {
  _clock->Advance(dt);
  _engine->Step(dt);
}

void HeadlessHost::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

bool HeadlessHost::StepUntil(const std::function<bool()>& done, int maxFrames, double dt) {
  if (done()) return true;
  for (int i = 0; i < maxFrames; ++i) {
    Step(dt);
    if (done()) return true;
  }
  return false;
}

}  // namespace Engyn
