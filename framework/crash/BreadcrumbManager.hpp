#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/Log.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Crash {

// The breadcrumbs of the native plug-in library: each line is time-stamped here and held there
// until a dump writes them to "breadcrumb/Breadcrumb.log" under the persistent data folder. The
// first manager of a process, once the paths are known, sets that file as the dump target and
// copies a dump a previous run left to "Breadcrumb-old.log", the previous run's breadcrumbs.
// Also the sink of Log::b. Main thread, but for DumpToFile (see the library).
class BreadcrumbManager : public Engyn::Object,
                          public IBreadcrumbManager,
                          public Base::Log::IBreadcrumbLogger {
 public:
  static constexpr std::string_view DirectoryName = "/breadcrumb/";
  static constexpr std::string_view FileNameFormat = "Breadcrumb{0}.log";
  static constexpr std::string_view OldFileTag = "old";

  struct Breadcrumb {
    int64_t timestamp = 0;  // server-adjusted seconds since 1970
    std::string info;

    // Now, by the server-adjusted clock.
    static Breadcrumb Make(std::string_view info);
    // "yyyy/MM/dd HH:mm:ss \t" in local time, then the info.
    std::string ToString() const;
  };

  // Leaves "Breadcrumb Log" and has the initialisation run once the paths are known.
  BreadcrumbManager();

  void Log(std::string_view info) override;
  void DumpToFile() override;
  void RemoveData() override;
  std::optional<std::string> CurrentBreadcrumb() override;
  std::optional<std::string> OldBreadcrumb() override;
  bool HasOldBreadcrumb() override;
  std::exception_ptr LogException() override { return _logException; }
  void SetLogException(std::exception_ptr e) override { _logException = std::move(e); }
  void Leave(std::string_view message) override { Log(message); }

  // PathsManager.AppPersistentDataPath + "/breadcrumb/", and the two files in it.
  static std::string BreadcrumbDirectory();
  static std::string DumpFileName();
  static std::string OldFileName();

  // Forgets that this process initialised, as a new process would (tests).
  static void ResetForTests();

 private:
  static void Initialize();

  std::exception_ptr _logException;
};

}  // namespace Lanternfold::Crash
