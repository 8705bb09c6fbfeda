#pragma once
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold::Crash {

// Leaves the breadcrumbs that crash reports carry: the last steps before a failure. Only `Log`
// must be given; the rest answers as a manager without files does (nothing held, no copy).
class IBreadcrumbManager {
 public:
  virtual ~IBreadcrumbManager() = default;
  virtual void Log(std::string_view info) = 0;
  // Writes the breadcrumbs held so far to the dump file.
  virtual void DumpToFile() {}
  // Deletes the dump file and the previous run's copy (a clean quit).
  virtual void RemoveData() {}
  // The dump file's text; none when there is no dump.
  virtual std::optional<std::string> CurrentBreadcrumb() { return std::nullopt; }
  // The previous run's copy; none when there is none.
  virtual std::optional<std::string> OldBreadcrumb() { return std::nullopt; }
  virtual bool HasOldBreadcrumb() { return false; }
  // An exception waiting to be reported as handled at the next exception send.
  virtual std::exception_ptr LogException() { return nullptr; }
  virtual void SetLogException(std::exception_ptr e) {}
};

}  // namespace Lanternfold::Crash
