#pragma once
#include <memory>
#include <utility>

#include "platform/engyn/core/Debug.hpp"

namespace Engyn::Testing {

// Sends console entries to the sink until the scope ends, then puts the earlier sink back (also
// when an assertion ends the test early).
class ScopedLogSink {
 public:
  explicit ScopedLogSink(std::shared_ptr<ILogSink> sink) : _previous(Debug::SetSink(std::move(sink))) {}
  ~ScopedLogSink() { Debug::SetSink(std::move(_previous)); }
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  std::shared_ptr<ILogSink> _previous;
};

}  // namespace Engyn::Testing
