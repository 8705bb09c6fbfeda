#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/crash/BaseCrashReporter.hpp"

namespace Lanternfold::Crash {

// The reporter of builds with the native plug-in's crash catching: the library writes each crash of
// the process as "time-version.crash" (the dump) and "time-version.logcat" (the log) in the crashes
// folder, and the next start reports them. One per process, for the library's callback.
class DeviceCrashReporter : public BaseCrashReporter {
 public:
  static constexpr const char* LibraryName = "lf_engyn_plugins";
  static constexpr const char* CrashesFolder = "/crashes/";
  static constexpr const char* CrashExtension = ".crash";
  static constexpr const char* LogExtension = ".logcat";
  static constexpr const char* FileSeparator = "-";
  static constexpr const char* OneInstanceText = "There can only be one DeviceCrashReporter instance.";
  // The breadcrumb the dying process leaves, as it is: nothing is formatted then.
  static constexpr const char* CrashDumpedLine = "OnCrashDumped";
  // A larger dump is sent cut, with a marker at its end.
  static constexpr size_t MaxDumpBytes = 1024 * 1024;
  static constexpr std::string_view DumpCutMarker = "\n[dump cut]\n";
  // Crash files read at one start; the rest wait for the next.
  static constexpr size_t MaxPendingCrashes = 100;

  // One crash file pair.
  class DeviceReport : public Report {
   public:
    // FormatError when the name's first part is not a number.
    explicit DeviceReport(std::string crashPath);

    const std::string& CrashPath() const { return _crashPath; }
    const std::string& LogPath() const { return _logPath; }
    void Remove() override;
    int64_t Timestamp() const override { return _timestamp; }
    std::string CrashVersion() const override { return _version; }
    // The dump in Base64; "" when it does not read.
    std::string StackTrace() const override;
    std::string Log() const override;
    std::string ToString() const override;

   private:
    std::string _crashPath, _logPath, _version;
    int64_t _timestamp = 0;
  };

  // InvalidOperationError (OneInstanceText) while another one lives.
  DeviceCrashReporter();
  ~DeviceCrashReporter() override;

  const std::string& CrashesDirectory() const { return _crashesDirectory; }
  bool NativeReporterCreated() const { return _nativeCreated; }

  // The Base64 dump of a crash file; none when it does not read.
  static std::optional<std::string> ReadStackTraceFromCrashPath(const std::string& path);
  static std::string GetLogPathFromCrashPath(const std::string& path);

  void ForceCrash() override;
  std::vector<std::shared_ptr<Report>> GetPendingCrashes() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // From the library's thread while the process fails: a fixed line into the ring, and the dump.
  static void OnCrashDumped(const char* path);

  std::string _crashesDirectory;
  bool _nativeCreated = false;
  std::shared_ptr<bool> _deviceAlive = std::make_shared<bool>(true);
};

}  // namespace Lanternfold::Crash
