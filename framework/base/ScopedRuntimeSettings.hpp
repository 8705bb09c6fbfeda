#pragma once
#include <memory>

namespace Lanternfold::Base {

// For tests: the runtime settings start with no registered default until the scope ends, then
// the earlier defaults come back (also when an assertion ends the test early).
class ScopedRuntimeSettings {
 public:
  ScopedRuntimeSettings();
  ~ScopedRuntimeSettings();
  ScopedRuntimeSettings(const ScopedRuntimeSettings&) = delete;
  ScopedRuntimeSettings& operator=(const ScopedRuntimeSettings&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> _saved;
};

}  // namespace Lanternfold::Base
