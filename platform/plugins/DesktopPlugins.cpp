#include "platform/plugins/DesktopPlugins.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

namespace Engyn::Plugins {

namespace {

// --- Breadcrumbs -------------------------------------------------------------------------
struct Breadcrumbs {
  std::mutex mutex;
  std::deque<std::string> lines;
  size_t maxLogs = 100;
  std::string dumpPath;
};
Breadcrumbs& Crumbs() {
  static Breadcrumbs* crumbs = new Breadcrumbs();  // never freed: the crash handler may still use it
  return *crumbs;
}

void WriteAll(int fd, const char* text, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, text, size);
    if (n <= 0) return;
    text += n;
    size -= static_cast<size_t>(n);
  }
}

// The dump may be asked for from the crash callback while the crashed thread holds the lock:
// a bounded wait then gives up on the lines rather than hanging the dying process.
bool LockBounded(std::unique_lock<std::mutex>& lock) {
  for (int i = 0; i < 100000; ++i) {
    if (lock.try_lock()) return true;
    std::this_thread::yield();
  }
  return false;
}

// To `path`, or to the dump file set when empty.
void DumpTo(const char* path) {
  Breadcrumbs& c = Crumbs();
  std::unique_lock lock(c.mutex, std::defer_lock);
  if (!LockBounded(lock)) return;
  const char* target = path ? path : c.dumpPath.c_str();
  if (!*target) return;
  const int fd = ::open(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  for (const std::string& line : c.lines) {
    WriteAll(fd, line.data(), line.size());
    WriteAll(fd, "\n", 1);
  }
  ::close(fd);
}

void SetDumpFilePath(const char* directory, const char* fileName) {
  std::lock_guard lock(Crumbs().mutex);
  Crumbs().dumpPath = std::string(directory ? directory : "") + (fileName ? fileName : "");
}
void Log(const char* line) {
  Breadcrumbs& c = Crumbs();
  std::lock_guard lock(c.mutex);
  if (c.maxLogs == 0) return;
  while (c.lines.size() >= c.maxLogs) c.lines.pop_front();
  c.lines.emplace_back(line ? line : "");
}
void DumpToFile() {
  DumpTo(nullptr);
}
void SetMaxLogs(int32_t maxLogs) {
  Breadcrumbs& c = Crumbs();
  std::lock_guard lock(c.mutex);
  c.maxLogs = maxLogs > 0 ? static_cast<size_t>(maxLogs) : 0;
  while (c.lines.size() > c.maxLogs) c.lines.pop_front();
}
void Clear() {
  std::lock_guard lock(Crumbs().mutex);
  Crumbs().lines.clear();
}

// --- Crash catching ----------------------------------------------------------------------
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr size_t kPathMax = 4096;

// Filled at Create so the handler builds its paths without allocating.
struct Reporter {
  char directory[kPathMax] = {};
  char version[256] = {};
  char separator[16] = {};
  char crashExtension[32] = {};
  char logExtension[32] = {};
  CrashDumpedCallback callback = nullptr;
  bool created = false;
  bool enabled = false;
  struct sigaction previous[sizeof(kSignals) / sizeof(kSignals[0])] = {};
};
Reporter g_reporter;

void Copy(char* out, size_t size, const char* in) {
  std::strncpy(out, in ? in : "", size - 1);
  out[size - 1] = '\0';
}
// Appends to a bounded buffer without allocating.
void Append(char* out, size_t size, const char* in) {
  size_t used = std::strlen(out);
  while (*in && used + 1 < size) out[used++] = *in++;
  out[used] = '\0';
}
void AppendNumber(char* out, size_t size, long long value) {
  char digits[24];
  int n = 0;
  bool negative = value < 0;
  unsigned long long v =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v && n < 23);
  char text[26];
  int i = 0;
  if (negative) text[i++] = '-';
  while (n) text[i++] = digits[--n];
  text[i] = '\0';
  Append(out, size, text);
}
const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGABRT:
      return "SIGABRT";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    default:
      return "signal";
  }
}

void Restore() {
  for (size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i)
    ::sigaction(kSignals[i], &g_reporter.previous[i], nullptr);
}

void OnCrash(int signal) {
  Restore();  // a second fault ends the process the ordinary way
  char base[kPathMax] = {};
  Append(base, sizeof base, g_reporter.directory);
  if (base[0] && base[std::strlen(base) - 1] != '/') Append(base, sizeof base, "/");
  AppendNumber(base, sizeof base, static_cast<long long>(std::time(nullptr)));
  Append(base, sizeof base, g_reporter.separator);
  Append(base, sizeof base, g_reporter.version);
  char dump[kPathMax] = {};
  Append(dump, sizeof dump, base);
  Append(dump, sizeof dump, g_reporter.crashExtension);
  char log[kPathMax] = {};
  Append(log, sizeof log, base);
  Append(log, sizeof log, g_reporter.logExtension);

  const int fd = ::open(dump, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd >= 0) {
    char line[64] = "signal ";
    AppendNumber(line, sizeof line, signal);
    Append(line, sizeof line, " ");
    Append(line, sizeof line, SignalName(signal));
    Append(line, sizeof line, "\n");
    WriteAll(fd, line, std::strlen(line));
    ::close(fd);
  }
  DumpTo(log);
  if (g_reporter.callback) g_reporter.callback(dump);
  ::raise(signal);
}

void Create(const char* directory, const char* version, const char* separator, const char* crashExtension,
            const char* logExtension, CrashDumpedCallback callback) {
  Copy(g_reporter.directory, sizeof g_reporter.directory, directory);
  Copy(g_reporter.version, sizeof g_reporter.version, version);
  Copy(g_reporter.separator, sizeof g_reporter.separator, separator);
  Copy(g_reporter.crashExtension, sizeof g_reporter.crashExtension, crashExtension);
  Copy(g_reporter.logExtension, sizeof g_reporter.logExtension, logExtension);
  g_reporter.callback = callback;
  g_reporter.created = true;
}
void Enable() {
  if (!g_reporter.created || g_reporter.enabled) return;
  struct sigaction action = {};
  action.sa_handler = &OnCrash;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i)
    ::sigaction(kSignals[i], &action, &g_reporter.previous[i]);
  g_reporter.enabled = true;
}
void Disable() {
  if (!g_reporter.enabled) return;
  Restore();
  g_reporter.enabled = false;
}
void ForceCrash() {
  ::raise(SIGSEGV);
}

void AppEventsInit(const char*) {}
void AppEventsFlush() {}

NativePluginTable MakeTable() {
  NativePluginTable t;
  t.LFEngynCrashReporter_Create = &Create;
  t.LFEngynCrashReporter_Enable = &Enable;
  t.LFEngynCrashReporter_Disable = &Disable;
  t.LFEngynCrashReporter_ForceCrash = &ForceCrash;
  t.LFEngynBreadcrumbManager_SetDumpFilePath = &SetDumpFilePath;
  t.LFEngynBreadcrumbManager_Log = &Log;
  t.LFEngynBreadcrumbManager_DumpToFile = &DumpToFile;
  t.LFEngynBreadcrumbManager_SetMaxLogs = &SetMaxLogs;
  t.LFEngynBreadcrumbManager_Clear = &Clear;
  t.LFEngynAppEvents_Init = &AppEventsInit;
  t.LFEngynAppEvents_Flush = &AppEventsFlush;
  return t;
}

}  // namespace

const NativePluginTable& DesktopPluginTable() {
  static const NativePluginTable table = MakeTable();
  return table;
}

std::vector<std::string> DesktopHeldBreadcrumbs() {
  std::lock_guard lock(Crumbs().mutex);
  return {Crumbs().lines.begin(), Crumbs().lines.end()};
}

}  // namespace Engyn::Plugins
