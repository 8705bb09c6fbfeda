#include "platform/plugins/DesktopPlugins.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

namespace Engyn::Plugins {

namespace {

constexpr size_t kDumpPathMax = 4096;
constexpr size_t kDumpScratchBytes = 4096;

// --- Breadcrumbs -------------------------------------------------------------------------
// A ring of fixed slots, allocated once at start. Logging and dumping take no lock and allocate
// nothing, since the dump is also asked for from a dying thread. Each slot carries the number of
// the line it holds (twice that plus two once complete, odd while being written), so a dump skips
// a slot that a writer is filling or has moved past.
struct Slot {
  std::atomic<uint64_t> seq{0};
  std::atomic<uint32_t> size{0};
  char* text = nullptr;  // reached through atomic_ref: a dump may read while a line is written
};
struct Breadcrumbs {
  size_t capacity = 0;
  size_t lineBytes = 0;
  Slot* slots = nullptr;
  std::atomic<uint64_t> next{0};     // number of the next line
  std::atomic<uint64_t> cleared{0};  // lines below this number were cleared
  std::atomic<size_t> maxLogs{0};
  // Two path buffers: the one not in use is written, then made current.
  char paths[2][kDumpPathMax] = {};
  std::atomic<int> currentPath{-1};
  std::atomic<bool> settingPath{false};
};

std::atomic<Breadcrumbs*> g_crumbs{nullptr};

Breadcrumbs* MakeCrumbs(const DesktopBreadcrumbSettings& settings) {
  auto* c = new Breadcrumbs();  // never freed: the crash handler may still use it
  c->capacity = settings.MaxLines;
  c->lineBytes = settings.MaxLineBytes;
  c->slots = new Slot[c->capacity > 0 ? c->capacity : 1];
  for (size_t i = 0; i < c->capacity; ++i) c->slots[i].text = new char[c->lineBytes > 0 ? c->lineBytes : 1];
  c->maxLogs.store(c->capacity);
  return c;
}

Breadcrumbs& Crumbs() {
  Breadcrumbs* c = g_crumbs.load(std::memory_order_acquire);
  if (c) return *c;
  Breadcrumbs* made = MakeCrumbs(DesktopBreadcrumbSettings{});
  if (!g_crumbs.compare_exchange_strong(c, made, std::memory_order_acq_rel)) {
    for (size_t i = 0; i < made->capacity; ++i) delete[] made->slots[i].text;
    delete[] made->slots;
    delete made;
    return *c;
  }
  return *made;
}

void WriteAll(int fd, const char* text, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, text, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    size -= static_cast<size_t>(n);
  }
}

// The longest prefix of at most `limit` bytes that does not end inside a UTF-8 sequence.
size_t Utf8Prefix(const char* text, size_t size, size_t limit) {
  if (size <= limit) return size;
  size_t n = limit;
  size_t back = 0;
  while (n > 0 && back < 3 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
    --n;
    ++back;
  }
  return (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80 ? limit : n;
}

void LogLine(const char* line, size_t size) {
  Breadcrumbs& c = Crumbs();
  if (c.capacity == 0 || c.lineBytes == 0) return;
  const uint64_t number = c.next.fetch_add(1, std::memory_order_relaxed);
  Slot& slot = c.slots[number % c.capacity];
  // A reader that sees any of the new bytes (release here, acquire there) also sees the odd count
  // and so drops the line; no fences, which the thread sanitizer cannot follow.
  slot.seq.store(2 * number + 1, std::memory_order_relaxed);
  const size_t n = Utf8Prefix(line, size, c.lineBytes);
  for (size_t i = 0; i < n; ++i) {
    const char c = line[i] == '\n' || line[i] == '\r' ? ' ' : line[i];
    std::atomic_ref<char>(slot.text[i]).store(c, std::memory_order_release);
  }
  slot.size.store(static_cast<uint32_t>(n), std::memory_order_relaxed);
  slot.seq.store(2 * number + 2, std::memory_order_release);
}

// Calls `visit(text, size)` for each complete held line, oldest first. `scratch` takes a copy of
// each line so that a writer overtaking the dump cannot tear it.
template <class Visit>
void ForEachLine(char* scratch, size_t scratchSize, Visit visit) {
  Breadcrumbs& c = Crumbs();
  if (c.capacity == 0) return;
  const uint64_t end = c.next.load(std::memory_order_acquire);
  const size_t keep = std::min(c.maxLogs.load(std::memory_order_relaxed), c.capacity);
  uint64_t begin = end > keep ? end - keep : 0;
  begin = std::max(begin, c.cleared.load(std::memory_order_acquire));
  for (uint64_t number = begin; number < end; ++number) {
    Slot& slot = c.slots[number % c.capacity];
    if (slot.seq.load(std::memory_order_acquire) != 2 * number + 2) continue;
    const size_t size = std::min<size_t>(slot.size.load(std::memory_order_relaxed), scratchSize);
    for (size_t i = 0; i < size; ++i)
      scratch[i] = std::atomic_ref<char>(slot.text[i]).load(std::memory_order_acquire);
    if (slot.seq.load(std::memory_order_relaxed) != 2 * number + 2) continue;
    visit(scratch, size);
  }
}

// Only open, write and close: callable from a signal handler. To `path`, or to the dump file set
// when none.
void DumpTo(const char* path) {
  Breadcrumbs& c = Crumbs();
  if (!path) {
    const int current = c.currentPath.load(std::memory_order_acquire);
    if (current < 0) return;
    path = c.paths[current];
  }
  if (!*path) return;
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  char scratch[kDumpScratchBytes];
  // The copy leaves room for the line break, so each line is one write.
  ForEachLine(scratch, sizeof scratch - 1, [fd, &scratch](const char*, size_t size) {
    scratch[size] = '\n';
    WriteAll(fd, scratch, size + 1);
  });
  ::close(fd);
}

void SetDumpFilePath(const char* directory, const char* fileName) {
  Breadcrumbs& c = Crumbs();
  bool expected = false;
  if (!c.settingPath.compare_exchange_strong(expected, true)) return;  // another thread is at it
  const int current = c.currentPath.load(std::memory_order_relaxed);
  const int target = current == 0 ? 1 : 0;
  char* out = c.paths[target];
  size_t used = 0;
  for (const char* part : {directory, fileName})
    for (const char* p = part ? part : ""; *p && used + 1 < kDumpPathMax; ++p) out[used++] = *p;
  out[used] = '\0';
  c.currentPath.store(target, std::memory_order_release);
  c.settingPath.store(false);
}
void Log(const char* line) {
  if (!line) line = "";
  LogLine(line, std::strlen(line));
}
void DumpToFile() {
  DumpTo(nullptr);
}
void SetMaxLogs(int32_t maxLogs) {
  Breadcrumbs& c = Crumbs();
  c.maxLogs.store(maxLogs > 0 ? std::min(static_cast<size_t>(maxLogs), c.capacity) : 0);
  // Lines beyond the new limit are gone even if the limit grows again.
  const uint64_t end = c.next.load();
  const size_t keep = c.maxLogs.load();
  const uint64_t floor = end > keep ? end - keep : 0;
  uint64_t cleared = c.cleared.load();
  while (cleared < floor && !c.cleared.compare_exchange_weak(cleared, floor)) {
  }
}
void Clear() {
  Breadcrumbs& c = Crumbs();
  c.cleared.store(c.next.load());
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
std::atomic<bool> g_catching{false};
// The handler runs on its own stack, so an overflow of the thread's stack is caught too.
constexpr size_t kAltStackBytes = 64 * 1024;
char* g_altStack = nullptr;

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
  if (!g_catching.load() || !g_reporter.created || g_reporter.enabled) return;
  if (!g_altStack) g_altStack = new char[kAltStackBytes];  // never freed: a later crash may use it
  stack_t stack = {};
  stack.ss_sp = g_altStack;
  stack.ss_size = kAltStackBytes;
  ::sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_handler = &OnCrash;
  action.sa_flags = SA_ONSTACK;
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
  static const NativePluginTable table = [] {
    Crumbs();  // the ring is allocated before the first line, never later
    return MakeTable();
  }();
  return table;
}

bool PrepareDesktopBreadcrumbs(const DesktopBreadcrumbSettings& settings) {
  if (g_crumbs.load(std::memory_order_acquire)) return false;
  Breadcrumbs* made = MakeCrumbs(settings);
  Breadcrumbs* expected = nullptr;
  if (g_crumbs.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return true;
  for (size_t i = 0; i < made->capacity; ++i) delete[] made->slots[i].text;
  delete[] made->slots;
  delete made;
  return false;
}

void SetDesktopCrashCatching(bool on) {
  g_catching.store(on);
}
bool DesktopCrashCatching() {
  return g_catching.load();
}

DesktopBreadcrumbSettings DesktopBreadcrumbLimits() {
  const Breadcrumbs& c = Crumbs();
  return {c.capacity, c.lineBytes};
}

std::vector<std::string> DesktopHeldBreadcrumbs() {
  std::vector<std::string> lines;
  std::vector<char> scratch(Crumbs().lineBytes + 1);
  ForEachLine(scratch.data(), scratch.size(),
              [&](const char* text, size_t size) { lines.emplace_back(text, size); });
  return lines;
}

}  // namespace Engyn::Plugins
