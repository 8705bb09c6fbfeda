/*
 * Connects the plug-in library's crash catching with the reporting of the next start. Once the
 * paths are known the constructor sets the crashes folder; the first OnEnable passes it to the
 * library with the file name parts and the callback. When the process fails, the library calls
 * OnCrashDumped, which adds a last breadcrumb and dumps the breadcrumbs. On a later start
 * GetPendingCrashes turns the files into DeviceReports, which read dump and log only when asked.
 * The callback is static and reaches its state through the globals below.
 */
#include "framework/crash/DeviceCrashReporter.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/crash/BreadcrumbFileReader.hpp"
#include "framework/crash/CrashLogs.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/Base64.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/plugins/NativePlugins.hpp"

namespace Lanternfold::Crash {

namespace fs = std::filesystem;
using Engyn::Plugins::NativePlugins;

namespace {
std::atomic<DeviceCrashReporter*> g_instance{nullptr};
// The library the callback reaches, held from Enable on so a dying thread takes no lock.
std::shared_ptr<NativePlugins> g_callbackPluginsHold;
// The same library as a raw pointer, which the callback can load without touching a reference
// count.
std::atomic<NativePlugins*> g_callbackPlugins{nullptr};

std::string BaseName(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  // Only the last extension goes, as a version may contain dots: "1700000000-1.4.2.crash" gives
  // "1700000000-1.4.2".
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}
}  // namespace

// --- DeviceReport --------------------------------------------------------------------------

DeviceCrashReporter::DeviceReport::DeviceReport(std::string crashPath)
    : _crashPath(std::move(crashPath)), _logPath(GetLogPathFromCrashPath(_crashPath)) {
  const std::string base = BaseName(_crashPath);
  const size_t separator = base.find(FileSeparator);
  const std::string_view time = std::string_view(base).substr(0, separator);
  auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), _timestamp);
  // The whole first part must be a number: "17x-1.4" is refused because parsing stops at the "x",
  // and so is an empty part.
  if (time.empty() || ec != std::errc() || end != time.data() + time.size())
    throw Engyn::FormatError("The crash file name \"" + base + "\" does not start with a time.");
  if (separator != std::string::npos) {
    const std::string rest = base.substr(separator + 1);
    // "1700000000-1.4.2" gives "1.4.2", and anything after a further separator is dropped. Without
    // a separator the version stays empty and the crash log omits it.
    _version = rest.substr(0, rest.find(FileSeparator));
  }
}

void DeviceCrashReporter::DeviceReport::Remove() {
  std::error_code ec;
  // The error code overloads do not throw, so a failure on the dump still lets the log be removed.
  fs::remove(_crashPath, ec);
  fs::remove(_logPath, ec);
}

std::string DeviceCrashReporter::DeviceReport::StackTrace() const {
  return ReadStackTraceFromCrashPath(_crashPath).value_or(std::string());
}

std::string DeviceCrashReporter::DeviceReport::Log() const {
  return BreadcrumbFileReader::Read(_logPath, CrashLogs::MaxFieldBytes).value_or(std::string());
}

std::string DeviceCrashReporter::DeviceReport::ToString() const {
  return "[Crash " + Uuid() + " : " + std::to_string(_timestamp) + " Paths [ " + _crashPath + " " + _logPath +
         " ]]";
}

// --- The reporter --------------------------------------------------------------------------

DeviceCrashReporter::DeviceCrashReporter() {
  DeviceCrashReporter* expected = nullptr;
  // Claims the slot before anything else is set up. If it is taken, the throw leaves the
  // constructor, the destructor does not run, and the living instance keeps its slot.
  if (!g_instance.compare_exchange_strong(expected, this))
    throw Engyn::InvalidOperationError(OneInstanceText);
  std::weak_ptr<bool> alive = _deviceAlive;
  IO::PathsManager::CallOnLoaded([this, alive] {
    // The paths may load after this reporter is gone. The weak pointer has then expired, and
    // "this" must not be touched.
    if (!alive.lock()) return;
    _crashesDirectory = IO::PathsManager::TemporaryDataPath() + CrashesFolder;
    if (!IO::FileUtils::ExistsDirectory(_crashesDirectory)) IO::FileUtils::CreateDirectory(_crashesDirectory);
  });
}

DeviceCrashReporter::~DeviceCrashReporter() {
  _deviceAlive.reset();
  DeviceCrashReporter* self = this;
  // Clears the slot only if it still holds this object.
  g_instance.compare_exchange_strong(self, nullptr);
}

std::string DeviceCrashReporter::GetLogPathFromCrashPath(const std::string& path) {
  const fs::path crash(path);
  return (crash.parent_path() / (BaseName(path) + LogExtension)).string();
}

std::optional<std::string> DeviceCrashReporter::ReadStackTraceFromCrashPath(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  const bool cut = static_cast<uint64_t>(size) > MaxDumpBytes;
  // Room is left for the 12-byte marker, so a cut dump is 1048564 bytes plus the marker, exactly
  // MaxDumpBytes. In Base64 that makes 1398104 characters, which fits within MaxCrashFileBytes.
  const size_t keep = cut ? MaxDumpBytes - DumpCutMarker.size() : static_cast<size_t>(size);
  std::vector<uint8_t> bytes(keep);
  in.seekg(0);
  if (keep > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(keep)))
    return std::nullopt;
  if (cut) bytes.insert(bytes.end(), DumpCutMarker.begin(), DumpCutMarker.end());
  return Utils::Base64::Encode(bytes);
}

void DeviceCrashReporter::OnEnable() {
  auto plugins = NativePlugins::Current();
  // The library's reporter is created once and later calls only enable it again. The folder is
  // passed just here, so the paths must be known before the first enable.
  if (!_nativeCreated) {
    const auto app = DeviceInfo ? DeviceInfo->AppInfo() : nullptr;
    plugins->CrashReporterCreate(_crashesDirectory, app ? app->Version() : std::string(), FileSeparator,
                                 CrashExtension, LogExtension, &DeviceCrashReporter::OnCrashDumped);
    _nativeCreated = true;
  }
  if (g_callbackPlugins.load() != plugins.get()) {
    // The new pointer is published before the hold is replaced, because that assignment may
    // release the previous library. Both are in place before catching is enabled.
    g_callbackPlugins.store(plugins.get());
    g_callbackPluginsHold = plugins;
  }
  plugins->CrashReporterEnable();
}

void DeviceCrashReporter::OnDisable() {
  if (_nativeCreated) NativePlugins::Current()->CrashReporterDisable();
}

void DeviceCrashReporter::OnDestroy() {
  if (_nativeCreated) NativePlugins::Current()->CrashReporterDisable();
}

void DeviceCrashReporter::ForceCrash() {
  if (_nativeCreated) NativePlugins::Current()->CrashReporterForceCrash();
}

void DeviceCrashReporter::OnCrashDumped(const char*) {
  // No allocation, formatting or lock: the process is failing.
  if (!g_instance.load()) return;
  NativePlugins* plugins = g_callbackPlugins.load();
  if (!plugins) return;
  // The line goes in before the dump, so the file shows that the crash was caught. The next run
  // copies that file to the old breadcrumbs.
  plugins->BreadcrumbLogLine(CrashDumpedLine);
  plugins->BreadcrumbDumpToFile();
}

std::vector<std::shared_ptr<Report>> DeviceCrashReporter::GetPendingCrashes() {
  std::vector<std::shared_ptr<Report>> reports;
  std::error_code ec;
  // The folder name is empty until the paths have loaded.
  if (_crashesDirectory.empty() || !fs::is_directory(_crashesDirectory, ec)) {
    Base::Log::e("Crash folder '" + _crashesDirectory + "' not found.");
    return reports;
  }
  std::vector<std::string> names;
  // With the error code forms a failing step ends the loop instead of throwing, and the names
  // found so far are still reported.
  for (fs::directory_iterator it(_crashesDirectory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->path().extension().string() != CrashExtension) continue;
    names.push_back(name);
  }
  if (ec) Base::Log::e(Utils::Format("Exception getting pending crashes: {0}", ec.message()));
  // Directory order is unspecified. Sorted as text, times with the same number of digits come
  // oldest first, so the limit below leaves the newest for a later start.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    // Counts the reports made, not the names tried, so files with bad names use up none of the
    // limit.
    if (reports.size() >= MaxPendingCrashes) break;
    try {
      auto report = std::make_shared<DeviceReport>(IO::PathsManager::Combine(_crashesDirectory, name));
      // The file name serves as the id, so a crash that is still pending at a later start is
      // reported under the same one.
      report->SetUuid(name);
      reports.push_back(std::move(report));
    } catch (const std::exception& e) {
      // One bad name must not hide the crashes listed after it.
      Base::Log::e(Utils::Format("Exception getting pending crashes: {0}", std::string(e.what())));
    }
  }
  return reports;
}

}  // namespace Lanternfold::Crash
