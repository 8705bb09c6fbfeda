/*
 * Checks the reporter that turns the native library's dump files into reports, from file name
 * parsing up to real crashes. Most tests place files in the crash folder or read the calls
 * recorded by the fake library; the last one forks children that die with the desktop library
 * catching, then lets a new run in the parent report what they left. Only one DeviceCrashReporter
 * may exist at a time, so each AppRun holding one must end before the next is made. The installer
 * test switches process-wide platform settings and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"
#include "framework/crash/BreadcrumbManager.hpp"
#include "framework/crash/CrashInstaller.hpp"
#include "framework/crash/DeviceCrashReporter.hpp"
#include "framework/crash/EmptyBreadcrumbManager.hpp"
#include "framework/crash/EmptyCrashReporter.hpp"
#include "framework/crash/tests/CrashTestKit.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/utils/Base64.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/plugins/DesktopPlugins.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Crash;
using namespace CrashTestKit;

// The folder and fake plug-ins come first, then the silent sink; a test may put its own sink over
// this one.
struct DeviceTest : testing::Test {
  RunFolder run;
  Engyn::Testing::ScopedLogSink quiet{std::make_shared<QuietSink>()};
};

TEST_F(DeviceTest, CrashFilesBecomeReportsByTheirNames) {
  // The literal is split because a hex escape takes every hex digit that follows: joined up,
  // "\x02d" would be read as one escape and swallow the d of "dump".
  Write(run.CrashFilesDir() / "17-1.4.2.crash", std::string("\x01\x02"
                                                            "dump"));
  Write(run.CrashFilesDir() / "17-1.4.2.logcat", "device log\n");
  // With no dash there is no version, and with no .logcat beside it the log is empty; it is still
  // a report.
  Write(run.CrashFilesDir() / "18.crash", "d");
  Write(run.CrashFilesDir() / "19-2.CRASH", "upper case: ignored");
  Write(run.CrashFilesDir() / "19-2.txt", "ignored");
  Write(run.CrashFilesDir() / "2x-3.crash", "not a time: skipped, the later ones still found");
  Write(run.CrashFilesDir() / "30-3-extra.crash", "the third part is not read");
  AppRun<DeviceCrashReporter> r;
  // Files are named time-version.crash. The result is expected in the order 17, 18, 30, and the
  // name with its extension serves as the id.
  auto pending = r.reporter->GetPendingCrashes();
  std::vector<std::string> uuids;
  for (const auto& p : pending) uuids.push_back(p->Uuid());
  EXPECT_EQ(uuids, (std::vector<std::string>{"17-1.4.2.crash", "18.crash", "30-3-extra.crash"}));
  // Ends the test on a wrong count, since the loop below indexes the expected cases by position.
  ASSERT_EQ(pending.size(), 3u);
  struct Case {
    int64_t time;
    std::string version, stack, log;
  };
  // Dumps are binary and so travel as Base64; the first covers the bytes 1 and 2 before the
  // letters. "30-3-extra" splits into time 30 and version 3.
  const std::vector<Case> expected = {
      {17, "1.4.2", Utils::Base64::Encode(std::vector<uint8_t>{1, 2, 'd', 'u', 'm', 'p'}), "device log\n"},
      {18, "", Utils::Base64::Encode(std::vector<uint8_t>{'d'}), ""},
      {30, "3", "", ""}};
  for (size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE(uuids[i]);
    EXPECT_EQ(pending[i]->Timestamp(), expected[i].time);
    EXPECT_EQ(pending[i]->CrashVersion(), expected[i].version);
    // The third file is there for its name alone; its stack is left blank in the table and not
    // compared.
    if (i < 2) {
      EXPECT_EQ(pending[i]->StackTrace(), expected[i].stack);
    }
    EXPECT_EQ(pending[i]->Log(), expected[i].log);
  }
  // ToString and Remove are called on the concrete type, so the cast must succeed before going on.
  auto* first = dynamic_cast<DeviceCrashReporter::DeviceReport*>(pending[0].get());
  ASSERT_NE(first, nullptr);
  const std::string dir = (run.folder.Path() / "crashes").string() + "/";
  EXPECT_EQ(first->ToString(),
            "[Crash 17-1.4.2.crash : 17 Paths [ " + dir + "17-1.4.2.crash " + dir + "17-1.4.2.logcat ]]");
  // Deletes the dump together with its log; a log left behind would have no report to belong to.
  first->Remove();
  EXPECT_FALSE(std::filesystem::exists(run.CrashFilesDir() / "17-1.4.2.crash"));
  EXPECT_FALSE(std::filesystem::exists(run.CrashFilesDir() / "17-1.4.2.logcat"));
  // A missing dump gives no value, which differs from the empty text of a missing log.
  EXPECT_EQ(DeviceCrashReporter::ReadStackTraceFromCrashPath(dir + "missing.crash"), std::nullopt);
}

// Keeps the error lines the reporter logs.
class ErrorLines : public Engyn::ILogSink {
 public:
  std::vector<std::string> Lines;
  void Write(const Engyn::LogEntry& entry) override {
    // Other levels are dropped, so the exact counts below do not depend on warnings or plain
    // lines.
    if (entry.type == Engyn::LogType::Error) Lines.push_back(entry.message);
  }
};

TEST_F(DeviceTest, AMissingFolderAndABadNameAreLoggedAsErrors) {
  auto errors = std::make_shared<ErrorLines>();
  // Takes over from the fixture's silent sink, and is in place before the reporter is made.
  Engyn::Testing::ScopedLogSink sink{errors};
  AppRun<DeviceCrashReporter> r;
  Write(run.CrashFilesDir() / "x-1.crash", "d");
  // The bad name costs one error line and no exception reaches the caller. The message quotes the
  // name without its extension.
  EXPECT_TRUE(r.reporter->GetPendingCrashes().empty());
  ASSERT_EQ(errors->Lines.size(), 1u);
  EXPECT_EQ(errors->Lines[0],
            "Exception getting pending crashes: The crash file name \"x-1\" does not start with a time.");
  // Removed only after the reporter exists, since its constructor makes the folder.
  std::filesystem::remove_all(run.CrashFilesDir());
  EXPECT_TRUE(r.reporter->GetPendingCrashes().empty());
  // One more line, not two: the badly named file went with the folder.
  ASSERT_EQ(errors->Lines.size(), 2u);
  EXPECT_EQ(errors->Lines[1], "Crash folder '" + r.reporter->CrashesDirectory() + "' not found.");
}

TEST_F(DeviceTest, ALargeDumpIsSentCutWithAMarker) {
  // Ten bytes over the limit, so the dump has to be cut.
  Write(run.CrashFilesDir() / "1-1.crash", std::string(DeviceCrashReporter::MaxDumpBytes + 10, 'z'));
  auto stack = DeviceCrashReporter::ReadStackTraceFromCrashPath((run.CrashFilesDir() / "1-1.crash").string());
  ASSERT_TRUE(stack);
  const std::vector<uint8_t> bytes = Utils::Base64::Decode(*stack);
  // Exactly the limit: the marker takes the place of dump bytes and is not added on top. The size
  // is that of the decoded bytes; the Base64 text is longer.
  EXPECT_EQ(bytes.size(), DeviceCrashReporter::MaxDumpBytes);
  EXPECT_TRUE(std::string(bytes.begin(), bytes.end()).ends_with(DeviceCrashReporter::DumpCutMarker));
}

TEST_F(DeviceTest, OneReporterPerProcessAndTheNativeSideIsCreatedOnce) {
  {
    AppRun<DeviceCrashReporter> r;
    // The closing slash is part of the value, as the native side gets this string as it stands.
    EXPECT_EQ(r.reporter->CrashesDirectory(), run.folder.Path().string() + "/crashes/");
    EXPECT_TRUE(std::filesystem::is_directory(run.CrashFilesDir()));
    try {
      // Must throw while the first is alive; reaching the next line is the failure.
      DeviceCrashReporter second;
      ADD_FAILURE() << "a second one was made";
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "There can only be one DeviceCrashReporter instance.");
    }
    r.reporter->ForceCrash();  // nothing before the native side exists
    r.reporter->Enable();
    r.reporter->Disable();
    r.reporter->Enable();
    r.reporter->ForceCrash();
    const std::string dir = r.reporter->CrashesDirectory();
    // Five calls from six steps: the first ForceCrash leaves no trace, and Create appears only
    // before the first Enable, carrying the folder, the app version and the two extensions.
    // Enabling again after Disable reuses what was created.
    EXPECT_EQ(run.plugins->Calls(),
              (std::vector<std::string>{"LFEngynCrashReporter_Create|" + dir + "|310|-|.crash|.logcat",
                                        "LFEngynCrashReporter_Enable", "LFEngynCrashReporter_Disable",
                                        "LFEngynCrashReporter_Enable", "LFEngynCrashReporter_ForceCrash"}));
    // The library's callback leaves the fixed line and asks for the dump.
    ASSERT_NE(run.plugins->Callback, nullptr);
    run.plugins->Callback("/any/path");
    const auto calls = run.plugins->Calls();
    // The line has to come before the dump, or the file would be written without it.
    EXPECT_EQ(calls[calls.size() - 2], "LFEngynBreadcrumbManager_Log|OnCrashDumped");
    EXPECT_EQ(calls.back(), "LFEngynBreadcrumbManager_DumpToFile");
  }
  // Gone, a new one may be made.
  AppRun<DeviceCrashReporter> again;
  EXPECT_NE(again.reporter, nullptr);
}

TEST_F(DeviceTest, TheInstallerBindsTheReporterOfThePlatformOrTheEmptyPair) {
  Engyn::HeadlessHost host;
  struct Case {
    bool useEmpty;
    Engyn::RuntimePlatform platform;
    bool desktopCatching;
    std::string kind;
  };
  // UseEmpty wins even on Android. Linux gets the base reporter unless desktop catching is on; the
  // two mobile platforms get the device reporter with it off.
  for (const Case& c : std::vector<Case>{{true, Engyn::RuntimePlatform::Android, false, "empty"},
                                         {false, Engyn::RuntimePlatform::LinuxPlayer, false, "base"},
                                         {false, Engyn::RuntimePlatform::LinuxPlayer, true, "device"},
                                         {false, Engyn::RuntimePlatform::Android, false, "device"},
                                         {false, Engyn::RuntimePlatform::IPhonePlayer, false, "device"}}) {
    SCOPED_TRACE(c.kind + " " + std::to_string(static_cast<int>(c.platform)));
    Engyn::App::Current().SetPlatform(c.platform);
    Engyn::Plugins::SetDesktopCrashCatching(c.desktopCatching);
    auto installer = Engyn::ScriptableObject::Create<CrashInstaller>();
    // These values are checked again on the resolved reporter below, to show that the settings
    // arrive there.
    installer->Settings.UseEmpty = c.useEmpty;
    installer->Settings.SendInterval = 7;
    installer->Settings.EnableSendingCrashesBeforeLogin = true;
    installer->Settings.NumRetriesBeforeSendingCrashBeforeLogin = 5;
    installer->Settings.ErrorLogActive = false;
    // Uses the base reporter, so it does not take the single place that the device cases need.
    AppRun<> services;  // its services, bound for the reporter's dependencies
    {
      Dependency::DependencyContainer container;
      // The installer's own bindings come first, then the services; all must be bound before
      // Initialize, which resolves and enables the reporter.
      installer->InstallBindings(container);
      container.Bind<Hardware::IDeviceInfo>().ToInstance(services.device);
      container.Bind<Network::IHttpClient>().ToInstance(services.http);
      container.Bind<Login::ILoginEndpoint>().ToInstance(services.endpoint);
      container.Bind<Utils::IUpdateScheduler>().ToInstance(services.scheduler);
      container.Bind<AppEvents::IAppEvents>().ToInstance(services.events);
      installer->Initialize(container);
      auto reporter = container.Resolve<ICrashReporter>();
      auto breadcrumbs = container.Resolve<IBreadcrumbManager>();
      EXPECT_TRUE(reporter->IsEnabled()) << "enabled at initialisation";
      if (c.kind == "empty") {
        EXPECT_NE(dynamic_cast<EmptyCrashReporter*>(reporter.get()), nullptr);
        EXPECT_NE(dynamic_cast<EmptyBreadcrumbManager*>(breadcrumbs.get()), nullptr);
        int called = 0;
        reporter->SendCrashesBeforeLogin([&] { ++called; });
        // The empty reporter has nothing to send, so the login callback runs before the call
        // returns.
        EXPECT_EQ(called, 1);
      } else {
        EXPECT_NE(dynamic_cast<BreadcrumbManager*>(breadcrumbs.get()), nullptr);
        auto* base = dynamic_cast<BaseCrashReporter*>(reporter.get());
        ASSERT_NE(base, nullptr);
        // Both kinds pass the cast to the base class, so only this line tells them apart.
        EXPECT_EQ(dynamic_cast<DeviceCrashReporter*>(reporter.get()) != nullptr, c.kind == "device");
        EXPECT_EQ(base->SendInterval, 7.f);
        EXPECT_TRUE(base->EnableSendingCrashesBeforeLogin);
        EXPECT_EQ(base->NumRetriesBeforeSendingCrashBeforeLogin, 5);
        EXPECT_FALSE(base->ErrorLogActive());
        EXPECT_TRUE(base->ExceptionLogActive());
        EXPECT_EQ(base->MaxStoredExceptions, 200);
        // The reporter must share the very instance the container hands out, or lines logged
        // elsewhere would be missing from its reports.
        EXPECT_EQ(base->BreadcrumbManager, breadcrumbs);
      }
      // The local pointer keeps the reporter alive past this, so its state after disposal can
      // still be read.
      container.Dispose();
      EXPECT_FALSE(reporter->IsEnabled()) << "disposed with the container";
    }
    // The manager is unhooked from the log and the process-wide flag cleared, so the next case
    // starts as a first run would.
    Base::Log::SetBreadcrumbLogger(nullptr);
    BreadcrumbManager::ResetForTests();
  }
  // Process-wide settings, restored for the tests that follow.
  Engyn::Plugins::SetDesktopCrashCatching(false);
  Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::LinuxPlayer);
}

// --- The desktop library's crash catching, in a child that dies ----------------------------

// The child's start: the real desktop library, catching allowed, the breadcrumbs and the
// reporter as the installer makes them.
void StartCrashingChild() {
  // Drops the fake inherited from the parent, which would only record calls and catch nothing.
  Engyn::Plugins::NativePlugins::Set(nullptr);
  Engyn::Plugins::SetDesktopCrashCatching(true);
  // The child starts with a copy of the parent's memory, so native lines logged by earlier tests
  // are cleared here.
  Engyn::Plugins::NativePlugins::Current()->BreadcrumbClear();
  BreadcrumbManager::ResetForTests();
  // Static, because these must outlive this function: as locals they would be disposed on return,
  // before the crash.
  static auto breadcrumbs = std::make_shared<BreadcrumbManager>();
  static AppRun<DeviceCrashReporter> child;
  // Replaces the in-memory fake of AppRun before Enable, so that the lines reach the native
  // library and from there the crash log.
  child.reporter->BreadcrumbManager = breadcrumbs;
  child.reporter->Enable();
  breadcrumbs->Log("first step");
  breadcrumbs->Log("the child's last step");
}

// The address sanitizer keeps SIGSEGV for itself (its handler comes before ours); it leaves SIGILL
// to the program, so sanitized runs crash the child with that one.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCrashSignal = SIGILL;
// The name is needed as text because the dump spells it out after the number.
constexpr const char* kCrashSignalName = "SIGILL";
#else
constexpr int kCrashSignal = SIGSEGV;
constexpr const char* kCrashSignalName = "SIGSEGV";
#endif

// A child that survives reaches std::exit(0), which does not count as killed by a signal, so a
// crash that fails to kill is noticed. The handler must therefore write its files and still let
// the signal end the process.
TEST_F(DeviceTest, TheDesktopHandlerLeavesEachCrashForTheNextStartToReportOnce) {
  EXPECT_EXIT(
      {
        StartCrashingChild();
        std::raise(kCrashSignal);
        std::exit(0);
      },
      testing::KilledBySignal(kCrashSignal), "");
  // Both may come in one second, and so under one name: the first pair is moved aside.
  for (const auto& entry : std::filesystem::directory_iterator(run.CrashFilesDir()))
    std::filesystem::rename(entry.path(), run.CrashFilesDir() / ("1-" + entry.path().filename().string()));
  // The second way to die: a failed assertion ends in SIGABRT, and its dump must look like that of
  // a raised signal.
  EXPECT_EXIT(
      {
        StartCrashingChild();
        ENGYN_ASSERT(1 + 1 == 3, "the child fails an assertion");
        std::exit(0);
      },
      testing::KilledBySignal(SIGABRT), "");

  // Whatever is not a .crash file counts as a log, so a stray file would upset the count.
  std::vector<std::string> dumps, logs;
  for (const auto& entry : std::filesystem::directory_iterator(run.CrashFilesDir())) {
    const std::string name = entry.path().filename().string();
    (name.ends_with(".crash") ? dumps : logs).push_back(name);
  }
  std::sort(dumps.begin(), dumps.end());
  ASSERT_EQ(dumps.size(), 2u) << "one pair per crash";
  ASSERT_EQ(logs.size(), 2u);
  for (const std::string& log : logs) {
    const std::string text = Read(run.CrashFilesDir() / log);
    // The crash log is filled from the breadcrumbs, and it must reach up to the last line logged
    // before the crash.
    EXPECT_TRUE(text.ends_with("\tthe child's last step\n")) << text;
  }
  std::vector<std::string> signals;
  for (const std::string& dump : dumps) signals.push_back(Read(run.CrashFilesDir() / dump));
  // File order says nothing about which crash came first, so both lists are sorted as text. On
  // Linux "signal 11" sorts before "signal 6", the reverse of the order written below.
  std::sort(signals.begin(), signals.end());
  std::vector<std::string> expected = {
      "signal " + std::to_string(SIGABRT) + " SIGABRT\n",
      "signal " + std::to_string(kCrashSignal) + " " + kCrashSignalName + "\n"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(signals, expected);
  // This file shows that the callback ran as well, beyond the handler writing its own pair.
  EXPECT_TRUE(std::filesystem::exists(run.folder / "breadcrumb/Breadcrumb.log"))
      << "the callback dumped the breadcrumbs";

  // The next start reports each crash once and removes its files.
  AppRun<DeviceCrashReporter> next;
  // The renamed pair still makes a valid report, because its leading "1" is read as the time.
  next.reporter->Enable();
  next.events->TriggerGameWasLoaded();
  // A second load in the same run must send nothing more; the counts below stay at one per crash.
  next.events->TriggerGameWasLoaded();
  EXPECT_EQ(next.tracker->Count(BaseCrashReporter::CrashEvent), 2u);
  ASSERT_EQ(next.Sent("crash").size(), 2u);
  // The dumps and their logs are gone, so a later start would find nothing to report again. No
  // stored crash log waits for a retry either, since both sends succeeded.
  EXPECT_EQ(run.Files(run.CrashFilesDir()), 0u);
  EXPECT_EQ(run.Files(run.CrashLogsDir()), 0u);
}

}  // namespace
