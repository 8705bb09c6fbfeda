#pragma once

namespace Engyn {

// Paces a frame loop at the app's target frame rate. The loop asks, after each frame, how long
// to wait before the next one starts; the clock is the caller's (seconds, monotonic), so the
// waits can be computed against a fake one. A slow frame is not made up for with a burst.
class FramePacer {
 public:
  static constexpr int DefaultFrameRate = 60;

  // The frame period for `frameRate` (0 or less: the default).
  static double Period(int frameRate);

  // Seconds to wait from `now` until the next frame starts at `frameRate`.
  double WaitAfterFrame(double now, int frameRate);
  // Forgets the schedule (the next frame starts a new one).
  void Reset() { _started = false; }

 private:
  bool _started = false;
  double _next = 0.0;
};

}  // namespace Engyn
