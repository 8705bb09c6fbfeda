/*
 * Checks the table-backed library, the slot for the current library, and the desktop library's
 * breadcrumbs and crash files. The desktop tests share one process-wide ring, signal state and
 * crash switch, so they clear the ring before use and put changed limits and switches back.
 * Whatever would end the process runs in a child, and the parent then judges it by its exit status
 * and the files it left.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/plugins/DesktopPlugins.hpp"
#include "platform/plugins/FakeNativePlugins.hpp"
#include "platform/plugins/NativePlugins.hpp"

namespace {

using namespace Engyn::Plugins;

// The process id keeps test runs in parallel processes apart, and removing the folder first clears
// what an earlier process with the same id may have left.
std::filesystem::path FreshFolder(const std::string& name) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("mossglyphs-plugins-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A file that cannot be opened reads as an empty text, just as an empty file does.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Table entries are plain function pointers and cannot capture anything, so what they receive is
// gathered here. A test clears it before use.
std::vector<std::string> g_texts;
void RecordLine(const char* line) {
  g_texts.emplace_back(line);
}
// The "+" shows that directory and file name arrived as two separate texts.
void RecordPath(const char* directory, const char* fileName) {
  g_texts.emplace_back(std::string(directory) + "+" + fileName);
}

TEST(NativePlugins, AnEntryTheLibraryLacksFailsNotSupportedAndTheOthersGetTerminatedCopies) {
  // Every entry starts as null, so only the two set below exist in this library.
  NativePluginTable table;
  table.LFEngynBreadcrumbManager_Log = &RecordLine;
  table.LFEngynBreadcrumbManager_SetDumpFilePath = &RecordPath;
  TableNativePlugins plugins(table);
  g_texts.clear();
  // The view below covers the first 5 characters. Passing its pointer on without a copy would let
  // the entry read on to "first|second".
  const std::string text = "first|second";
  plugins.BreadcrumbLog(std::string_view(text).substr(0, 5));  // a view that is not NUL-terminated
  plugins.BreadcrumbSetDumpFilePath("/tmp/", "crumbs.txt");
  EXPECT_EQ(g_texts, (std::vector<std::string>{"first", "/tmp/+crumbs.txt"}));
  try {
    plugins.CrashReporterEnable();
    FAIL() << "an absent entry was called";
  } catch (const Engyn::NotSupportedError& e) {
    EXPECT_EQ(std::string(e.what()),
              "LFEngynCrashReporter_Enable is not supported by the native plug-in library.");
  }
  EXPECT_THROW(plugins.AppEventsFlush(), Engyn::NotSupportedError);
}

TEST(NativePlugins, CurrentIsTheDesktopLibraryUntilSetAndSetNullRestoresIt) {
  auto fake = std::make_shared<FakeNativePlugins>();
  // Set returns the library it replaced, here the desktop one.
  std::shared_ptr<NativePlugins> desktop = NativePlugins::Set(fake);
  EXPECT_EQ(NativePlugins::Current(), fake);
  NativePlugins::Current()->BreadcrumbLog("x");
  EXPECT_EQ(fake->Calls(), (std::vector<std::string>{"LFEngynBreadcrumbManager_Log|x"}));
  fake->SetMissing("LFEngynBreadcrumbManager_Clear");
  EXPECT_THROW(fake->BreadcrumbClear(), Engyn::NotSupportedError);
  NativePlugins::Set(nullptr);
  ASSERT_TRUE(NativePlugins::Current());
  // Restoring replaces the fake in the slot, while the local pointer still keeps the fake itself
  // alive for this comparison.
  EXPECT_NE(NativePlugins::Current(), fake);
  EXPECT_NO_THROW(NativePlugins::Current()->AppEventsInit("Lanternfold.AppEvents.IosAppEvents"));
  (void)desktop;
}

TEST(DesktopPlugins, BreadcrumbsKeepTheLastLinesAndDumpThemOneALine) {
  TableNativePlugins plugins(DesktopPluginTable());
  const std::filesystem::path dir = FreshFolder("crumbs");
  plugins.BreadcrumbClear();
  // With a limit of 3, the fourth line pushes out the oldest, so "a" is gone and "b", "c", "d"
  // remain.
  plugins.BreadcrumbSetMaxLogs(3);
  for (const char* line : {"a", "b", "c", "d"}) plugins.BreadcrumbLog(line);
  EXPECT_EQ(DesktopHeldBreadcrumbs(), (std::vector<std::string>{"b", "c", "d"}));
  plugins.BreadcrumbSetDumpFilePath(dir.string() + "/", "breadcrumbs.txt");
  plugins.BreadcrumbDumpToFile();
  EXPECT_EQ(Read(dir / "breadcrumbs.txt"), "b\nc\nd\n");
  // Lowering the limit applies to lines already held: of the three, only the newest stays.
  plugins.BreadcrumbSetMaxLogs(1);
  EXPECT_EQ(DesktopHeldBreadcrumbs(), (std::vector<std::string>{"d"}));
  plugins.BreadcrumbClear();
  plugins.BreadcrumbDumpToFile();
  // The file held three lines from the earlier dump, so an empty text here shows that a dump
  // replaces the old content rather than adding to it.
  EXPECT_EQ(Read(dir / "breadcrumbs.txt"), "");
  // Puts the limit back, since the ring is shared and the next test expects 200 lines to be held.
  plugins.BreadcrumbSetMaxLogs(200);
  std::filesystem::remove_all(dir);
}

TEST(DesktopPlugins, TheRingKeepsTheLast200LinesCutAtACharacterBoundary) {
  TableNativePlugins plugins(DesktopPluginTable());
  EXPECT_FALSE(PrepareDesktopBreadcrumbs({10, 10}));  // allocated at start, its size kept
  EXPECT_EQ(DesktopBreadcrumbLimits().MaxLines, 200u);
  EXPECT_EQ(DesktopBreadcrumbLimits().MaxLineBytes, 512u);
  plugins.BreadcrumbClear();
  for (int i = 0; i < 450; ++i) plugins.BreadcrumbLog("line " + std::to_string(i));
  std::vector<std::string> held = DesktopHeldBreadcrumbs();
  ASSERT_EQ(held.size(), 200u);
  EXPECT_EQ(held.front(), "line 250");
  EXPECT_EQ(held.back(), "line 449");

  plugins.BreadcrumbClear();
  // 511 ASCII bytes then a two-byte letter: the letter would straddle the limit, so it goes.
  const std::string longLine = std::string(511, 'a') + "\xC3\xB1" + std::string(100, 'b');
  plugins.BreadcrumbLog(longLine);
  // Each line break becomes one blank, so the trailing "\r" leaves a blank at the end and the
  // entry still takes a single line in the dump.
  plugins.BreadcrumbLog("two\nlines\r");
  held = DesktopHeldBreadcrumbs();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0], std::string(511, 'a'));
  EXPECT_EQ(held[1], "two lines ");
  // Here the letter fits exactly: 510 + 2 = 512 bytes. Only the "b" after it is cut.
  plugins.BreadcrumbLog(std::string(510, 'a') + "\xC3\xB1" + "b");
  EXPECT_EQ(DesktopHeldBreadcrumbs().back(), std::string(510, 'a') + "\xC3\xB1");
  plugins.BreadcrumbClear();
}

TEST(DesktopPlugins, ADumpFromAChildKilledRightAfterLeavesAReadableFile) {
  TableNativePlugins plugins(DesktopPluginTable());
  const std::filesystem::path dir = FreshFolder("fork");
  plugins.BreadcrumbClear();
  plugins.BreadcrumbLog("in the parent");
  plugins.BreadcrumbSetDumpFilePath(dir.string() + "/", "Breadcrumb.log");
  // The child starts with a copy of the parent's memory, so its ring already holds the parent's
  // line and its dump shows both.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    plugins.BreadcrumbLog("in the child");
    // SIGKILL cannot be caught and runs no exit handlers, so the text must have left the process's
    // own buffers by the time this call returns.
    plugins.BreadcrumbDumpToFile();
    ::raise(SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  // Waiting first makes sure the child has finished writing before its file is read.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(Read(dir / "Breadcrumb.log"), "in the parent\nin the child\n");
  plugins.BreadcrumbClear();
  std::filesystem::remove_all(dir);
}

// A fixed buffer filled before the crash, so the callback need not build a path or allocate.
// Copying at most size - 1 bytes leaves the last byte of this zero-initialised array as the
// terminator.
char g_callbackMarker[4096];
// May run inside the signal handler, hence the bare system calls instead of streams.
void OnDumped(const char* path) {
  // Only what a dying process may do: one file saying the callback ran with this path.
  const int fd = ::open(g_callbackMarker, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    (void)!::write(fd, path, std::strlen(path));
    ::close(fd);
  }
}

TEST(DesktopPluginsDeathTest, AForcedCrashLeavesTheDumpAndTheLogThenCallsBack) {
  const std::filesystem::path dir = FreshFolder("crash");
  const std::string marker = (dir / "called-back").string();
  std::strncpy(g_callbackMarker, marker.c_str(), sizeof g_callbackMarker - 1);
  // The block runs in a child process, so the crash switch, the handlers and the crash itself do
  // not touch this one. The predicate accepts any end but a normal exit with code 0, which is what
  // the last statement gives if the forced crash does not end the process.
  EXPECT_EXIT(
      {
        TableNativePlugins plugins(DesktopPluginTable());
        SetDesktopCrashCatching(true);
        plugins.BreadcrumbClear();
        plugins.BreadcrumbLog("before the crash");
        plugins.CrashReporterCreate(dir.string(), "2.4.1", "-", ".crash", ".logcat", &OnDumped);
        plugins.CrashReporterEnable();
        plugins.CrashReporterForceCrash();
        std::exit(0);  // not reached while crash catching works
      },
      [](int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); }, "");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  // Directory order is unspecified. After sorting, the dump comes first, as names starting with a
  // digit precede "called-back" and ".crash" precedes ".logcat".
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 3u);
  // The base name is digits, the separator, then the version given to Create, as in
  // "123-2.4.1.crash".
  EXPECT_TRUE(std::regex_match(names[0], std::regex("[0-9]+-2\\.4\\.1\\.crash")));
  // ".crash" is 6 characters, so "123-2.4.1.crash" is cut to "123-2.4.1" and the log must be
  // "123-2.4.1.logcat".
  EXPECT_EQ(names[1], names[0].substr(0, names[0].size() - 6) + ".logcat");
  EXPECT_EQ(names[2], "called-back");
  EXPECT_EQ(Read(dir / names[0]), "signal " + std::to_string(SIGSEGV) + " SIGSEGV\n");
  EXPECT_EQ(Read(dir / names[1]), "before the crash\n");
  // The callback is given the dump's path, not the log's.
  EXPECT_EQ(Read(dir / names[2]), (dir / names[0]).string());
  std::filesystem::remove_all(dir);
}

TEST(DesktopPlugins, DisabledCrashCatchingLeavesTheSignalsAsTheyWere) {
  TableNativePlugins plugins(DesktopPluginTable());
  // Passing a null new action to sigaction only reads the current one, so taking these snapshots
  // changes nothing.
  struct sigaction before = {};
  ::sigaction(SIGSEGV, nullptr, &before);
  // No crash happens in this test, so the absent folder is not written to and the null callback is
  // not called.
  plugins.CrashReporterCreate("/nonexistent", "1", "-", ".crash", ".logcat", nullptr);
  // Not allowed (the default of a test process): enabling changes nothing.
  ASSERT_FALSE(DesktopCrashCatching());
  plugins.CrashReporterEnable();
  struct sigaction unchanged = {};
  ::sigaction(SIGSEGV, nullptr, &unchanged);
  EXPECT_EQ(unchanged.sa_handler, before.sa_handler);

  SetDesktopCrashCatching(true);
  plugins.CrashReporterEnable();
  struct sigaction during = {};
  ::sigaction(SIGSEGV, nullptr, &during);
  EXPECT_NE(during.sa_handler, before.sa_handler);
  // SA_ONSTACK runs the handler on the alternate stack, which it needs when the crash is an
  // overflow of the normal one.
  EXPECT_TRUE(during.sa_flags & SA_ONSTACK);
  plugins.CrashReporterDisable();
  // The switch is process-wide, so it goes back to off, the state the assertion above relies on.
  SetDesktopCrashCatching(false);
  struct sigaction after = {};
  ::sigaction(SIGSEGV, nullptr, &after);
  // Disabling must bring back the handler found at the start, not merely remove the library's own.
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
