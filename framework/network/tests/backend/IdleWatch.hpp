#pragma once
#include <atomic>
#include <chrono>
#include <functional>

namespace Lanternfold::Network::Testing {

// When a back end has had nothing to do for its limit: every request or join touches it. The clock
// is given, so a test moves it by hand.
class IdleWatch {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::seconds DefaultLimit{600};

  explicit IdleWatch(std::chrono::seconds limit = DefaultLimit, Clock clock = &std::chrono::steady_clock::now)
      : _limit(limit), _clock(std::move(clock)), _last(_clock().time_since_epoch().count()) {}

  // Something came: the idle time starts again. Any thread.
  void Touch() { _last.store(_clock().time_since_epoch().count()); }
  // Whether the limit has passed since the last touch (or the start); a limit of 0 never passes.
  bool Expired() const {
    if (_limit.count() <= 0) return false;
    const auto idle = _clock().time_since_epoch() - std::chrono::steady_clock::duration(_last.load());
    return idle >= _limit;
  }
  // How long until it expires, were nothing to come (zero once expired).
  std::chrono::steady_clock::duration Left() const {
    const auto idle = _clock().time_since_epoch() - std::chrono::steady_clock::duration(_last.load());
    return idle >= _limit ? std::chrono::steady_clock::duration::zero()
                          : std::chrono::duration_cast<std::chrono::steady_clock::duration>(_limit) - idle;
  }

 private:
  const std::chrono::seconds _limit;
  const Clock _clock;
  std::atomic<std::chrono::steady_clock::rep> _last;
};

}  // namespace Lanternfold::Network::Testing
