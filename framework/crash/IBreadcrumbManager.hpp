#pragma once
#include <string_view>

namespace Lanternfold::Crash {

// Leaves the breadcrumbs that crash reports carry: the last steps before a failure.
class IBreadcrumbManager {
 public:
  virtual ~IBreadcrumbManager() = default;
  virtual void Log(std::string_view text) = 0;
};

}  // namespace Lanternfold::Crash
