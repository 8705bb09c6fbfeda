/*
 * Stands in for the native library by turning each entry call into one text. The overrides pass
 * their entry-point name and arguments to Record, which, under the one mutex, either throws for a
 * name listed by SetMissing or appends the text to the call list. A test marks missing entries
 * before the code under test runs, then compares Calls() with the texts it expects, in call order.
 * BreadcrumbLogLine is not overridden, so it arrives through BreadcrumbLog and is recorded under
 * the same name, with a null line as an empty argument.
 */
#pragma once
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/plugins/NativePlugins.hpp"

namespace Engyn::Plugins {

// For tests: records each entry called, by its entry-point name with its arguments joined by
// '|' ("LFEngynBreadcrumbManager_Log|a line"), and fails the entries set missing as a library
// lacking them would. Thread-safe.
//
//   auto plugins = std::make_shared<FakeNativePlugins>();
//   auto previous = NativePlugins::Set(plugins);
class FakeNativePlugins final : public NativePlugins {
 public:
  CrashDumpedCallback Callback = nullptr;  // the last one given to Create

  void SetMissing(std::string_view entry) {
    std::lock_guard lock(_mutex);
    _missing.emplace_back(entry);
  }
  // Gives a copy made under the lock, so a test can compare it while other threads go on
  // recording.
  std::vector<std::string> Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
  }

  void CrashReporterCreate(std::string_view crashDirectory, std::string_view appVersion,
                           std::string_view separator, std::string_view crashExtension,
                           std::string_view logExtension, CrashDumpedCallback callback) override {
    // The callback is left out of the recorded text and kept in Callback instead. When Create is
    // set missing, this throws first and Callback keeps its earlier value.
    Record("LFEngynCrashReporter_Create",
           {crashDirectory, appVersion, separator, crashExtension, logExtension});
    Callback = callback;
  }
  void CrashReporterEnable() override { Record("LFEngynCrashReporter_Enable", {}); }
  void CrashReporterDisable() override { Record("LFEngynCrashReporter_Disable", {}); }
  void CrashReporterForceCrash() override { Record("LFEngynCrashReporter_ForceCrash", {}); }
  void BreadcrumbSetDumpFilePath(std::string_view directory, std::string_view fileName) override {
    Record("LFEngynBreadcrumbManager_SetDumpFilePath", {directory, fileName});
  }
  void BreadcrumbLog(std::string_view line) override { Record("LFEngynBreadcrumbManager_Log", {line}); }
  void BreadcrumbDumpToFile() override { Record("LFEngynBreadcrumbManager_DumpToFile", {}); }
  void BreadcrumbSetMaxLogs(int32_t maxLogs) override {
    const std::string n = std::to_string(maxLogs);
    Record("LFEngynBreadcrumbManager_SetMaxLogs", {n});
  }
  void BreadcrumbClear() override { Record("LFEngynBreadcrumbManager_Clear", {}); }
  void AppEventsInit(std::string_view objectName) override { Record("LFEngynAppEvents_Init", {objectName}); }
  void AppEventsFlush() override { Record("LFEngynAppEvents_Flush", {}); }

 private:
  // Checks for a missing entry before adding anything, so a failed call leaves no trace in
  // Calls(). Directory "/tmp/" and file "a.txt" give
  // "LFEngynBreadcrumbManager_SetDumpFilePath|/tmp/|a.txt"; an entry without arguments gives its
  // bare name.
  void Record(std::string_view entry, std::initializer_list<std::string_view> args) {
    std::lock_guard lock(_mutex);
    if (std::find(_missing.begin(), _missing.end(), entry) != _missing.end())
      throw NotSupportedError(std::string(entry) + " is not supported by the native plug-in library.");
    std::string call(entry);
    for (std::string_view a : args) (call += '|') += a;
    _calls.push_back(std::move(call));
  }

  // Mutable so that the const Calls() can lock it.
  mutable std::mutex _mutex;
  std::vector<std::string> _missing;
  std::vector<std::string> _calls;
};

}  // namespace Engyn::Plugins
