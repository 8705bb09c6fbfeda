/*
 * Checks the breadcrumb classes in two ways: on real files in a temporary folder, and through a
 * fake plug-in library that records its calls as text. In a file test a line goes from Log through
 * DumpToFile to Breadcrumb.log, and the manager made in the next run copies that file to
 * Breadcrumb-old.log. Paths, plug-ins, the first-manager flag, clock and zone are process-wide, so
 * the fixture resets or scopes them. The binding, the empty manager and the tail reader are tested
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"
#include "framework/crash/BreadcrumbFileReader.hpp"
#include "framework/crash/BreadcrumbManager.hpp"
#include "framework/crash/BreadcrumbManagerBinding.hpp"
#include "framework/crash/EmptyBreadcrumbManager.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/DateTime.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"
#include "platform/engyn/testing/TempFolder.hpp"
#include "platform/plugins/DesktopPlugins.hpp"
#include "platform/plugins/FakeNativePlugins.hpp"

namespace {

using namespace Lanternfold::Crash;
using Engyn::Plugins::FakeNativePlugins;
using Engyn::Plugins::NativePlugins;
using Lanternfold::IO::PathsManager;

// 2024-03-05 14:07:09 UTC.
constexpr int64_t kStamp = 1'709'647'629;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives the same empty string
// as an empty file.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces earlier content. The temporary stream closes at the end of its statement, so the text
// is on disk before the caller's next line.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// One "run" of the app: a persistent folder that outlives the runs, the paths initialised, a
// fresh process-wide flag, a fixed clock and a fixed local zone.
class BreadcrumbTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the app folder and the clock are already in
  // place when the paths are initialised.
  BreadcrumbTest() { StartRun(); }
  // Runs before the members are destroyed, so the paths are reset while the app and its folder
  // still exist. Setting no plug-ins drops a fake that a test has left installed.
  ~BreadcrumbTest() override {
    PathsManager::ResetForTests();
    BreadcrumbManager::ResetForTests();
    NativePlugins::Set(nullptr);
  }

  // Stands in for a process start without touching the folder. The paths must be reset before
  // Init, and the native lines cleared, or lines of the last run would show up in the next run's
  // dump.
  void StartRun() {
    PathsManager::ResetForTests();
    BreadcrumbManager::ResetForTests();
    NativePlugins::Current()->BreadcrumbClear();
    PathsManager::Init();
  }
  std::filesystem::path Dir() const { return folder / "breadcrumb"; }

  // Declared first because the app below takes its path; it is therefore also destroyed last.
  Engyn::Testing::TempFolder folder{"breadcrumbs"};
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path())};
  // The clock counts ticks of 100 ns, ten million to a second, so the stamp in seconds is scaled
  // before it is added to the epoch.
  Engyn::Testing::ScopedClock clock{
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kStamp * 10'000'000)};
  Lanternfold::Utils::ScopedLocalOffset zone{0};
};

TEST_F(BreadcrumbTest, ALineIsTheLocalTimeABlankATabAndTheInfo) {
  EXPECT_EQ((BreadcrumbManager::Breadcrumb{kStamp, "Memory Warning"}).ToString(),
            "2024/03/05 14:07:09 \tMemory Warning");
  // Nested over the fixture's zero offset until the test ends: 14:07:09 plus 3600 seconds is
  // 15:07:09, which the native lines below show as well.
  Lanternfold::Utils::ScopedLocalOffset madrid{3600};
  EXPECT_EQ((BreadcrumbManager::Breadcrumb{kStamp, "x"}).ToString(), "2024/03/05 15:07:09 \tx");

  auto plugins = std::make_shared<FakeNativePlugins>();
  NativePlugins::Set(plugins);
  BreadcrumbManager manager;
  // The manager lives on the stack, so the pointer gets a deleter that does nothing. The logger
  // must be taken away again before the manager goes out of scope.
  Lanternfold::Base::Log::SetBreadcrumbLogger(std::shared_ptr<BreadcrumbManager>(&manager, [](auto*) {}));
  Lanternfold::Base::Log::b("Memory Warning");
  Lanternfold::Base::Log::SetBreadcrumbLogger(nullptr);
  const std::vector<std::string> calls = plugins->Calls();
  // Stops here if there are too few calls, since front() and back() need a filled vector. Other
  // calls, such as the one that sets the path, may lie between the two.
  ASSERT_GE(calls.size(), 2u);
  // The constructor itself logs "Breadcrumb Log", so that line comes before those of the callers.
  EXPECT_EQ(calls.front(), "LFEngynBreadcrumbManager_Log|2024/03/05 15:07:09 \tBreadcrumb Log");
  EXPECT_EQ(calls.back(), "LFEngynBreadcrumbManager_Log|2024/03/05 15:07:09 \tMemory Warning");
}

TEST_F(BreadcrumbTest, ThePreviousRunsCopyAcrossThreeRuns) {
  // Run 1 dumps, then is killed: nothing removes the dump.
  {
    // The block ends the manager's life before the next StartRun, as a process end would. Its
    // destructor leaves the dump in place, which run 2 relies on.
    BreadcrumbManager manager;
    EXPECT_FALSE(manager.HasOldBreadcrumb());
    EXPECT_EQ(manager.OldBreadcrumb(), std::nullopt);
    manager.Log("Memory Warning");
    manager.DumpToFile();
    EXPECT_EQ(manager.CurrentBreadcrumb(),
              "2024/03/05 14:07:09 \tBreadcrumb Log\n2024/03/05 14:07:09 \tMemory Warning\n");
  }
  // Run 2 finds run 1's dump as its previous-run copy, dumps its own, then quits cleanly.
  StartRun();
  {
    BreadcrumbManager manager;
    // The copy was made when this manager was constructed, before its own dump could overwrite
    // Breadcrumb.log.
    ASSERT_TRUE(manager.HasOldBreadcrumb());
    EXPECT_EQ(manager.OldBreadcrumb(),
              "2024/03/05 14:07:09 \tBreadcrumb Log\n2024/03/05 14:07:09 \tMemory Warning\n");
    manager.Log("second run");
    manager.DumpToFile();
    // A dump touches only the current file; the copy must keep run 1's lines until the data is
    // removed.
    EXPECT_NE(Read(Dir() / "Breadcrumb.log").find("second run"), std::string::npos);
    EXPECT_EQ(Read(Dir() / "Breadcrumb-old.log").find("second run"), std::string::npos);
    // Stands for the clean quit: with both files gone, the next run has nothing to take for the
    // remains of a killed one.
    manager.RemoveData();
    EXPECT_FALSE(std::filesystem::exists(Dir() / "Breadcrumb.log"));
    EXPECT_FALSE(std::filesystem::exists(Dir() / "Breadcrumb-old.log"));
  }
  // Run 3, after the clean quit, has no previous-run copy.
  StartRun();
  BreadcrumbManager manager;
  EXPECT_FALSE(manager.HasOldBreadcrumb());
  EXPECT_EQ(manager.OldBreadcrumb(), std::nullopt);
  // Run 3 has logged its opening line but dumped nothing, so there is no current file to read
  // either.
  EXPECT_EQ(manager.CurrentBreadcrumb(), std::nullopt);
}

TEST_F(BreadcrumbTest, ASecondManagerInOneProcessNeitherSetsThePathNorCopies) {
  auto plugins = std::make_shared<FakeNativePlugins>();
  NativePlugins::Set(plugins);
  // Must be there before the first manager is made, since the copy is taken in the constructor.
  Write(Dir() / "Breadcrumb.log", "from the last run\n");
  BreadcrumbManager first;
  EXPECT_EQ(Read(Dir() / "Breadcrumb-old.log"), "from the last run\n");
  // Changes the source file so that a second copy would show: Breadcrumb-old.log would then hold
  // this run's text and the previous run's would be lost.
  Write(Dir() / "Breadcrumb.log", "written in this run\n");
  BreadcrumbManager second;
  EXPECT_EQ(Read(Dir() / "Breadcrumb-old.log"), "from the last run\n");
  int paths = 0;
  // rfind with position 0 matches only at the start of the call, so this picks the path calls by
  // name whatever their arguments are.
  for (const std::string& call : plugins->Calls())
    if (call.rfind("LFEngynBreadcrumbManager_SetDumpFilePath", 0) == 0) {
      ++paths;
      // Recorded calls are the name and its arguments joined by bars. The folder is passed with a
      // closing slash, apart from the file name.
      EXPECT_EQ(call, "LFEngynBreadcrumbManager_SetDumpFilePath|" + Dir().string() + "/|Breadcrumb.log");
    }
  EXPECT_EQ(paths, 1);
}

TEST_F(BreadcrumbTest, BeforeThePathsAreKnownLinesGoOnAndTheInitialisationWaits) {
  // Undoes the Init of the fixture's constructor, so that the manager is made while the paths are
  // still unknown.
  PathsManager::ResetForTests();
  auto plugins = std::make_shared<FakeNativePlugins>();
  NativePlugins::Set(plugins);
  BreadcrumbManager manager;
  // The opening line reaches the library at once; the path call is held back because there is no
  // folder to give yet.
  EXPECT_EQ(plugins->Calls(),
            (std::vector<std::string>{"LFEngynBreadcrumbManager_Log|2024/03/05 14:07:09 \tBreadcrumb Log"}));
  // Init itself sets off the waiting part; nothing more is called on the manager.
  PathsManager::Init();
  EXPECT_EQ(plugins->Calls().back(),
            "LFEngynBreadcrumbManager_SetDumpFilePath|" + Dir().string() + "/|Breadcrumb.log");
}

TEST(BreadcrumbManagerBindingTest, TheFiveEntryPointsGoToTheLibrary) {
  auto plugins = std::make_shared<FakeNativePlugins>();
  // There is no fixture here to clean up, so the library in use before is kept and put back at the
  // end.
  auto previous = NativePlugins::Set(plugins);
  BreadcrumbManagerBinding::SetMaxLogs(7);
  BreadcrumbManagerBinding::SetDumpFilePath("/d/", "f.log");
  BreadcrumbManagerBinding::Log("line");
  BreadcrumbManagerBinding::DumpToFile();
  // The record of this call shows the name alone, without the 9.
  BreadcrumbManagerBinding::Clear(9);
  EXPECT_EQ(plugins->Calls(),
            (std::vector<std::string>{
                "LFEngynBreadcrumbManager_SetMaxLogs|7", "LFEngynBreadcrumbManager_SetDumpFilePath|/d/|f.log",
                "LFEngynBreadcrumbManager_Log|line", "LFEngynBreadcrumbManager_DumpToFile",
                "LFEngynBreadcrumbManager_Clear"}));
  NativePlugins::Set(previous);
}

TEST(EmptyBreadcrumbManagerTest, HoldsNothingButTheWaitingException) {
  EmptyBreadcrumbManager manager;
  // These three must be harmless, and the queries below show that they leave nothing behind.
  manager.Log("x");
  manager.DumpToFile();
  manager.RemoveData();
  EXPECT_EQ(manager.CurrentBreadcrumb(), std::nullopt);
  EXPECT_EQ(manager.OldBreadcrumb(), std::nullopt);
  EXPECT_FALSE(manager.HasOldBreadcrumb());
  // An empty exception_ptr converts to false, so this means that no exception is waiting.
  EXPECT_FALSE(manager.LogException());
  manager.SetLogException(std::make_exception_ptr(std::runtime_error("boom")));
  EXPECT_TRUE(manager.LogException());
}

// The rule under test: text over the limit is reduced to its last bytes, everything up to and
// including the first line break of that tail is dropped, and the marker goes in front.
TEST(BreadcrumbFileReaderTest, AtMostTheLimitIsReadTheTailKeptAndBadBytesReplaced) {
  Engyn::Testing::TempFolder folder{"breadcrumb_reader"};
  struct Case {
    const char* name;
    std::string content;
    size_t limit;
    std::string expected;
  };
  // In "cut at a line" the last 13 of 24 bytes are "second\nthird\n", yet "second" goes too, as
  // the first line of a tail is taken for a partial one. In "cut inside a letter" the last 8 of 10
  // bytes start with the second byte of a two-byte letter, and dropping that line removes the
  // broken half. A tail with no line break leaves the marker alone. Each malformed byte becomes
  // one U+FFFD, three bytes long.
  const std::vector<Case> cases = {
      {"whole", "a\nb\n", 16, "a\nb\n"},
      {"empty", "", 16, ""},
      {"cut at a line", "first line\nsecond\nthird\n", 13,
       std::string(BreadcrumbFileReader::CutMarker) + "third\n"},
      {"cut inside a letter", "x\xC3\xB1y\nlast\n", 8,
       std::string(BreadcrumbFileReader::CutMarker) + "last\n"},
      {"cut without a line break", "abcdefgh", 4, std::string(BreadcrumbFileReader::CutMarker)},
      {"malformed", "ok \xFF\xC3\n", 64, "ok \xEF\xBF\xBD\xEF\xBF\xBD\n"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = folder / "file.log";
    Write(path, c.content);
    // Reading from the file and tidying a string in memory must agree; the name tells which case
    // failed.
    EXPECT_EQ(BreadcrumbFileReader::Read(path.string(), c.limit), c.expected) << c.name;
    EXPECT_EQ(BreadcrumbFileReader::Tidy(c.content, c.limit), c.expected) << c.name;
  }
  EXPECT_EQ(BreadcrumbFileReader::Read((folder / "missing.log").string()), std::nullopt);
  // The default limit: a 1 MiB file gives at most 64 KiB and the marker.
  Write(folder / "big.log", std::string(1 << 20, 'z') + "\nend\n");
  const std::optional<std::string> big = BreadcrumbFileReader::Read((folder / "big.log").string());
  ASSERT_TRUE(big);
  // The marker is not counted in the limit, so it is added to the bound.
  EXPECT_LE(big->size(), BreadcrumbFileReader::MaxBytes + BreadcrumbFileReader::CutMarker.size());
  // The tail is a long run of z up to the first line break, so only the last line survives.
  EXPECT_EQ(*big, std::string(BreadcrumbFileReader::CutMarker) + "end\n");
}

}  // namespace
