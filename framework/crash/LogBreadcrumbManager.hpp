#pragma once
#include <string_view>

#include "framework/base/Log.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Crash {

// The breadcrumbs through the framework's log (Log::b), whose breadcrumb sink the crash reporter
// reads.
class LogBreadcrumbManager : public Engyn::Object, public IBreadcrumbManager {
 public:
  void Log(std::string_view text) override { Base::Log::b(text); }
};

}  // namespace Lanternfold::Crash
