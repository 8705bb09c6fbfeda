#pragma once
#include <memory>
#include <utility>

#include "platform/engyn/app/App.hpp"

namespace Engyn::Testing {

// Makes the app current until the scope ends, then puts the earlier one back (also when an
// assertion ends the test early).
class ScopedApp {
 public:
  explicit ScopedApp(std::shared_ptr<App> app) : _previous(App::SetCurrent(std::move(app))) {}
  ~ScopedApp() { App::SetCurrent(std::move(_previous)); }
  ScopedApp(const ScopedApp&) = delete;
  ScopedApp& operator=(const ScopedApp&) = delete;

 private:
  std::shared_ptr<App> _previous;
};

}  // namespace Engyn::Testing
