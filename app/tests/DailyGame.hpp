#pragma once
// The game started on 2026-12-29 at noon, on a device two hours east of UTC: the host's clock
// moved to that day before the first scene, headless or in the off-screen window.
#include <gtest/gtest.h>

#include <memory>

#include "app/tests/AppTest.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/utils/DateTime.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace Mossglyphs::Testing {

// The host's clock moved to noon of 2026-12-29 local time: its wall time runs from there with the
// host's frames, its monotonic time is the host's.
class DailyClock : public Engyn::IClock {
 public:
  explicit DailyClock(std::shared_ptr<const Engyn::IClock> host) : _host(std::move(host)) {
    const int64_t noon =
        Lanternfold::Utils::DateTime(2026, 12, 29).Ticks() + 10 * 3600LL * Engyn::Clock::TicksPerSecond;
    _offset = noon - _host->UtcNowTicks();
  }
  int64_t UtcNowTicks() const override { return _host->UtcNowTicks() + _offset; }
  // Days pass at once, as for a player who comes back later.
  void Advance(int64_t seconds) { _offset += seconds * Engyn::Clock::TicksPerSecond; }
  double MonotonicSeconds() const override { return _host->MonotonicSeconds(); }

 private:
  std::shared_ptr<const Engyn::IClock> _host;
  int64_t _offset = 0;
};

class DailyGame : public OffscreenGame {
 protected:
  // The day's clock set before the first scene, the host's kept beneath it.
  void SetDailyClock() {
    _dailyClock = std::make_shared<DailyClock>(Engyn::Clock::Current());
    _hostClock = Engyn::Clock::Set(_dailyClock);
  }
  bool BootHeadlessOnTheDay() {
    testing::internal::CaptureStdout();
    Engyn::HeadlessHost& host = BootHeadless({}, [this](Engyn::Engine&) { SetDailyClock(); });
    const bool loaded = host.StepUntil(
        [] {
          Mossglyphs::Terminal::AfterFrame();
          return Mossglyphs::Terminal::Result().loaded;
        },
        600);
    Mossglyphs::Terminal::Finish();
    testing::internal::GetCapturedStdout();
    return loaded;
  }
  void BootOffscreenOnTheDay() {
    testing::internal::CaptureStdout();
    BootHeadless(Engyn::HeadlessOptions{.screen = {width, height}}, [this](Engyn::Engine& engine) {
      SetDailyClock();
      sdl = std::make_unique<Engyn::SdlHost>(engine, *app, Offscreen(width, height));
    });
    testing::internal::GetCapturedStdout();
  }
  // The host's clock back before the host goes (which puts back the one before it): at the end,
  // and before a restart.
  void RestoreClock() {
    if (_hostClock) Engyn::Clock::Set(std::move(_hostClock));
    _dailyClock.reset();
  }

  Lanternfold::Utils::ScopedLocalOffset zone{2 * 3600};
  std::shared_ptr<Engyn::IClock> _hostClock;
  std::shared_ptr<DailyClock> _dailyClock;
};

}  // namespace Mossglyphs::Testing
