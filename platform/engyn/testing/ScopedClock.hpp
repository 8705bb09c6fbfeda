#pragma once
#include <memory>
#include <utility>

#include "platform/engyn/core/Clock.hpp"

namespace Engyn::Testing {

// Replaces the device clock until the scope ends, then puts the earlier one back (also when an
// assertion ends the test early).
class ScopedClock {
 public:
  explicit ScopedClock(std::shared_ptr<IClock> clock) : _previous(Clock::Set(std::move(clock))) {}
  ~ScopedClock() { Clock::Set(std::move(_previous)); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  std::shared_ptr<IClock> _previous;
};

}  // namespace Engyn::Testing
