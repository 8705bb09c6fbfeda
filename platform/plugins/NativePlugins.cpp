/*
 * Keeps the process's current plug-in library in one slot and forwards the table-backed library's
 * calls to plain C entry points. Current and Set reach the slot only under the mutex, while calls
 * on the library they return run outside it. Except for BreadcrumbLogLine, each forwarding method
 * first checks its entry, throwing when it is null, then passes the texts as temporary
 * NUL-terminated strings.
 */
#include "platform/plugins/NativePlugins.hpp"

#include <mutex>
#include <string>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/plugins/DesktopPlugins.hpp"

namespace Engyn::Plugins {

namespace {
std::mutex g_mutex;
// Built at the first use, so it does not depend on the order in which files' globals are
// initialised. Callers hold g_mutex, since the reference returned gives direct access to the
// shared pointer.
std::shared_ptr<NativePlugins>& Slot() {
  static std::shared_ptr<NativePlugins> plugins = std::make_shared<TableNativePlugins>(DesktopPluginTable());
  return plugins;
}

// Returns the pointer unchanged, so the call's own argument list can follow the check directly.
template <class F>
F Entry(F entry, const char* name) {
  if (!entry) throw NotSupportedError(std::string(name) + " is not supported by the native plug-in library.");
  return entry;
}
// One name selects the table's field and supplies the text of the error, so the two cannot drift
// apart.
#define LF_ENTRY(name) Entry(_table.name, #name)
}  // namespace

// The returned shared_ptr keeps the library alive for its caller even if another thread replaces
// it meanwhile.
std::shared_ptr<NativePlugins> NativePlugins::Current() {
  std::lock_guard lock(g_mutex);
  return Slot();
}

std::shared_ptr<NativePlugins> NativePlugins::Set(std::shared_ptr<NativePlugins> plugins) {
  std::lock_guard lock(g_mutex);
  std::shared_ptr<NativePlugins> previous = Slot();
  // A null argument builds a new table library, not the object that was there at the start, so
  // compare behaviour rather than pointers after a restore.
  Slot() = plugins ? std::move(plugins) : std::make_shared<TableNativePlugins>(DesktopPluginTable());
  return previous;
}

void TableNativePlugins::CrashReporterCreate(std::string_view crashDirectory, std::string_view appVersion,
                                             std::string_view separator, std::string_view crashExtension,
                                             std::string_view logExtension, CrashDumpedCallback callback) {
  auto entry = LF_ENTRY(LFEngynCrashReporter_Create);
  // The temporary strings live until the end of this statement, which covers the whole call.
  entry(std::string(crashDirectory).c_str(), std::string(appVersion).c_str(), std::string(separator).c_str(),
        std::string(crashExtension).c_str(), std::string(logExtension).c_str(), callback);
}
void TableNativePlugins::CrashReporterEnable() {
  LF_ENTRY(LFEngynCrashReporter_Enable)();
}
void TableNativePlugins::CrashReporterDisable() {
  LF_ENTRY(LFEngynCrashReporter_Disable)();
}
void TableNativePlugins::CrashReporterForceCrash() {
  LF_ENTRY(LFEngynCrashReporter_ForceCrash)();
}
void TableNativePlugins::BreadcrumbSetDumpFilePath(std::string_view directory, std::string_view fileName) {
  LF_ENTRY(LFEngynBreadcrumbManager_SetDumpFilePath)
  (std::string(directory).c_str(), std::string(fileName).c_str());
}
void TableNativePlugins::BreadcrumbLog(std::string_view line) {
  LF_ENTRY(LFEngynBreadcrumbManager_Log)(std::string(line).c_str());
}
// Unlike the other methods, a missing entry is skipped in silence: throwing would allocate and
// unwind a thread that is already failing. A null line goes on as an empty text.
void TableNativePlugins::BreadcrumbLogLine(const char* line) {
  if (_table.LFEngynBreadcrumbManager_Log) _table.LFEngynBreadcrumbManager_Log(line ? line : "");
}
void TableNativePlugins::BreadcrumbDumpToFile() {
  LF_ENTRY(LFEngynBreadcrumbManager_DumpToFile)();
}
void TableNativePlugins::BreadcrumbSetMaxLogs(int32_t maxLogs) {
  LF_ENTRY(LFEngynBreadcrumbManager_SetMaxLogs)(maxLogs);
}
void TableNativePlugins::BreadcrumbClear() {
  LF_ENTRY(LFEngynBreadcrumbManager_Clear)();
}
void TableNativePlugins::AppEventsInit(std::string_view objectName) {
  LF_ENTRY(LFEngynAppEvents_Init)(std::string(objectName).c_str());
}
void TableNativePlugins::AppEventsFlush() {
  LF_ENTRY(LFEngynAppEvents_Flush)();
}

}  // namespace Engyn::Plugins
