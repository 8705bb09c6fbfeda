#pragma once
#include <exception>
#include <string_view>

#include "framework/crash/IBreadcrumbManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Crash {

// Keeps no breadcrumbs and no files; the waiting exception is a plain value.
class EmptyBreadcrumbManager : public Engyn::Object, public IBreadcrumbManager {
 public:
  void Log(std::string_view) override {}
  std::exception_ptr LogException() override { return _logException; }
  void SetLogException(std::exception_ptr e) override { _logException = std::move(e); }

 private:
  std::exception_ptr _logException;
};

}  // namespace Lanternfold::Crash
