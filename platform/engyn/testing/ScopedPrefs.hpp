#pragma once
#include <memory>
#include <utility>

#include "platform/engyn/app/Prefs.hpp"

namespace Engyn::Testing {

// Makes the preferences current until the scope ends, then puts the earlier ones back (also when
// an assertion ends the test early).
class ScopedPrefs {
 public:
  explicit ScopedPrefs(std::shared_ptr<Prefs> prefs) : _previous(Prefs::SetCurrent(std::move(prefs))) {}
  ~ScopedPrefs() { Prefs::SetCurrent(std::move(_previous)); }
  ScopedPrefs(const ScopedPrefs&) = delete;
  ScopedPrefs& operator=(const ScopedPrefs&) = delete;

 private:
  std::shared_ptr<Prefs> _previous;
};

}  // namespace Engyn::Testing
