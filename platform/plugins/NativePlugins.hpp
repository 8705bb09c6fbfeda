#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

namespace Engyn::Plugins {

// Called by the crash catcher once a crash's files are written, with the dump's path, on the
// thread that crashed (possibly inside a signal handler): it may only leave a breadcrumb and dump.
using CrashDumpedCallback = void (*)(const char* path);

// The entry points of the native plug-in library ("lf_engyn_plugins"), linked in statically:
// plain functions taking NUL-terminated UTF-8 texts. An entry the platform's library lacks is none.
struct NativePluginTable {
  void (*LFEngynCrashReporter_Create)(const char* crashDirectory, const char* appVersion,
                                      const char* separator, const char* crashExtension,
                                      const char* logExtension, CrashDumpedCallback callback) = nullptr;
  void (*LFEngynCrashReporter_Enable)() = nullptr;
  void (*LFEngynCrashReporter_Disable)() = nullptr;
  void (*LFEngynCrashReporter_ForceCrash)() = nullptr;
  void (*LFEngynBreadcrumbManager_SetDumpFilePath)(const char* directory, const char* fileName) = nullptr;
  void (*LFEngynBreadcrumbManager_Log)(const char* line) = nullptr;
  void (*LFEngynBreadcrumbManager_DumpToFile)() = nullptr;
  void (*LFEngynBreadcrumbManager_SetMaxLogs)(int32_t maxLogs) = nullptr;
  void (*LFEngynBreadcrumbManager_Clear)() = nullptr;
  // The iOS app events' hand-over of the object that receives the status texts, and the flush
  // of the statuses held until the first frame.
  void (*LFEngynAppEvents_Init)(const char* objectName) = nullptr;
  void (*LFEngynAppEvents_Flush)() = nullptr;
};

// The native plug-in library as the framework calls it. Texts are copied NUL-terminated for the
// call only. An entry point the library lacks throws NotSupportedError naming it.
class NativePlugins {
 public:
  virtual ~NativePlugins() = default;

  // The library of this build (the desktop one unless Set); thread-safe.
  static std::shared_ptr<NativePlugins> Current();
  // Replaces the library and returns the previous one; nullptr restores this build's.
  static std::shared_ptr<NativePlugins> Set(std::shared_ptr<NativePlugins> plugins);

  virtual void CrashReporterCreate(std::string_view crashDirectory, std::string_view appVersion,
                                   std::string_view separator, std::string_view crashExtension,
                                   std::string_view logExtension, CrashDumpedCallback callback) = 0;
  virtual void CrashReporterEnable() = 0;
  virtual void CrashReporterDisable() = 0;
  virtual void CrashReporterForceCrash() = 0;
  virtual void BreadcrumbSetDumpFilePath(std::string_view directory, std::string_view fileName) = 0;
  virtual void BreadcrumbLog(std::string_view line) = 0;
  // For a failing thread: the text goes to the library as it is, with no copy and no allocation.
  virtual void BreadcrumbLogLine(const char* line) { BreadcrumbLog(line ? line : ""); }
  virtual void BreadcrumbDumpToFile() = 0;
  virtual void BreadcrumbSetMaxLogs(int32_t maxLogs) = 0;
  virtual void BreadcrumbClear() = 0;
  virtual void AppEventsInit(std::string_view objectName) = 0;
  virtual void AppEventsFlush() = 0;
};

// The library over a table of entry points.
class TableNativePlugins final : public NativePlugins {
 public:
  explicit TableNativePlugins(const NativePluginTable& table) : _table(table) {}

  void CrashReporterCreate(std::string_view crashDirectory, std::string_view appVersion,
                           std::string_view separator, std::string_view crashExtension,
                           std::string_view logExtension, CrashDumpedCallback callback) override;
  void CrashReporterEnable() override;
  void CrashReporterDisable() override;
  void CrashReporterForceCrash() override;
  void BreadcrumbSetDumpFilePath(std::string_view directory, std::string_view fileName) override;
  void BreadcrumbLog(std::string_view line) override;
  void BreadcrumbLogLine(const char* line) override;
  void BreadcrumbDumpToFile() override;
  void BreadcrumbSetMaxLogs(int32_t maxLogs) override;
  void BreadcrumbClear() override;
  void AppEventsInit(std::string_view objectName) override;
  void AppEventsFlush() override;

 private:
  NativePluginTable _table;
};

}  // namespace Engyn::Plugins
