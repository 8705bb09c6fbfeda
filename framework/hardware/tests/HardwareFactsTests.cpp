/*
 * Exercises the hardware facts of desktop, iOS and Android, from parsing meminfo text up to the
 * bindings the installer makes for a platform. The platform of the current app decides which
 * variant answers, so tests put a ScopedApp in place before they build what they check. System
 * facts, the native iOS answers and the Java bridge are set through static calls, so a test that
 * replaces one puts it back at its end. Periodic work goes to a fake scheduler that is ticked by
 * hand, so the analyzer tests don't wait for real time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/hardware/AndroidAppInfo.hpp"
#include "framework/hardware/AndroidDeviceInfo.hpp"
#include "framework/hardware/AndroidMemoryInfo.hpp"
#include "framework/hardware/AndroidNetworkInfo.hpp"
#include "framework/hardware/EmptyMemoryInfo.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/hardware/EngynDeviceInfo.hpp"
#include "framework/hardware/EngynMemoryInfo.hpp"
#include "framework/hardware/EngynNetworkInfo.hpp"
#include "framework/hardware/EngynStorageInfo.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/hardware/HardwareInstaller.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "framework/hardware/InfoToStringExtension.hpp"
#include "framework/hardware/IosAppInfo.hpp"
#include "framework/hardware/IosDeviceInfo.hpp"
#include "framework/hardware/IosHardwareBridge.hpp"
#include "framework/hardware/IosNetworkInfo.hpp"
#include "framework/hardware/KeptDeviceId.hpp"
#include "framework/hardware/MemInfoText.hpp"
#include "framework/hardware/StorageAmount.hpp"
#include "framework/hardware/StorageAnalyzer.hpp"
#include "framework/hardware/SystemFacts.hpp"
#include "framework/storage/KeychainBridge.hpp"
#include "framework/storage/KeychainItem.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold::Hardware;
namespace Dependency = Lanternfold::Dependency;
namespace Utils = Lanternfold::Utils;

// --- Meminfo texts ------------------------------------------------------------------------------

TEST(MemInfoText, ReadsTheTwoFiguresAndGivesZeroForALineThatDoesNotRead) {
  struct Case {
    const char* name;
    std::string text;
    uint64_t total, available;
  };
  // A kB figure is multiplied by 1024, so 4 kB reads as 4096, and a number without a unit counts
  // as bytes. A line fails by itself: "lots kB" zeroes the total while the 8 kB next to it still
  // reads as 8192. 18014398509481984 is 2^54, and times 1024 that makes 2^64, one more than
  // uint64_t can hold, so it counts as unreadable. A key has to match whole, so neither XMemTotal
  // nor MemTotalX is taken for MemTotal.
  const Case cases[] = {
      {"a desktop's",
       "MemTotal:       16318480 kB\nMemFree:         1032412 kB\nMemAvailable:    9813220 kB\nBuffers: 52 "
       "kB\n",
       16318480ull * 1024, 9813220ull * 1024},
      {"an old kernel's, without available memory", "MemTotal: 2048 kB\nMemFree: 1024 kB\n", 2048ull * 1024,
       0},
      {"carriage returns and tabs", "MemTotal:\t4 kB\r\nMemAvailable:\t 2 kB \r\n", 4096, 2048},
      {"a bare number is bytes", "MemTotal: 1000\n", 1000, 0},
      {"a value that is not a number", "MemTotal: lots kB\nMemAvailable: 8 kB\n", 0, 8192},
      {"an unknown unit", "MemTotal: 8 MB\n", 0, 0},
      {"no value", "MemTotal:\nMemAvailable:", 0, 0},
      {"an amount past 64 bits", "MemTotal: 99999999999999999999 kB\n", 0, 0},
      {"kilobytes past 64 bits", "MemTotal: 18014398509481984 kB\n", 0, 0},
      {"a key inside another", "XMemTotal: 5 kB\nMemTotalX: 6 kB\n", 0, 0},
      {"empty", "", 0, 0},
  };
  for (const Case& c : cases) {
    // The rows share the same two expectations, so the name tells which row a failure belongs to.
    SCOPED_TRACE(c.name);
    const MemInfoText info = MemInfoText::Parse(c.text);
    EXPECT_EQ(info.TotalBytes, c.total);
    EXPECT_EQ(info.AvailableBytes, c.available);
  }
}

TEST(MemInfoText, OnlyTheFirst64KiBAreRead) {
  // Newlines fill the whole limit, so the well-formed MemTotal line begins at the first byte past
  // it. A parser without the limit would give 4096 here.
  std::string text(MemInfoText::MaxBytes, '\n');
  text += "MemTotal: 4 kB\n";
  EXPECT_EQ(MemInfoText::Parse(text).TotalBytes, 0u);

  Engyn::Testing::TempFolder folder;
  const auto file = folder.Path() / "meminfo";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before ReadFile opens it.
  std::ofstream(file) << text;
  EXPECT_EQ(MemInfoText::ReadFile(file).size(), MemInfoText::MaxBytes);
  // A file that can't be opened gives an empty text, which Parse turns into zeros, as the "empty"
  // row above shows.
  EXPECT_EQ(MemInfoText::ReadFile(folder.Path() / "missing"), "");
}

// The total is the app's 8192 bytes and the file supplies the available memory. Free memory is
// capped at the total: 99 kB is 101376 bytes, so free reads 8192 and used reads 0. Without the
// cap, taking free from total in unsigned numbers would wrap to a huge used figure.
TEST(EngynMemoryInfo, FreeIsTheAvailableMemoryAtMostTheTotalAndUsedEqualsActive) {
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  Engyn::App::Current().SetPhysicalMemoryBytes(8192);
  Engyn::Testing::TempFolder folder;
  const auto file = folder.Path() / "meminfo";
  EngynMemoryInfo memory(file);
  struct Case {
    const char* text;
    uint64_t free;
  };
  for (const Case& c : {Case{"MemTotal: 8 kB\nMemAvailable: 3 kB\n", 3072},
                        Case{"MemAvailable: 99 kB\n", 8192}, Case{"MemAvailable: broken\n", 0}}) {
    SCOPED_TRACE(c.text);
    // The same reader is asked after each rewrite, so it has to read the file again at each call.
    // A figure kept from the first row, 3072, would fail the second.
    std::ofstream(file, std::ios::trunc) << c.text;
    EXPECT_EQ(memory.TotalMemory(), 8192u);
    EXPECT_EQ(memory.FreeMemory(), c.free);
    EXPECT_EQ(memory.UsedMemory(), 8192 - c.free);
    EXPECT_EQ(memory.ActiveMemory(), memory.UsedMemory());
  }
  // A missing file counts like an unreadable figure: free memory is 0, with no exception.
  std::filesystem::remove(file);
  EXPECT_EQ(memory.FreeMemory(), 0u);
}

TEST(EngynStorageInfo, ThePersistentFoldersPartitionOrZeroWithoutOne) {
  Engyn::Testing::TempFolder folder;
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path())};
  EngynStorageInfo storage;
  const uint64_t total = storage.TotalStorage();
  // The partition is a real one whose figures differ by machine and can change during the run, so
  // the test checks bounds and not exact amounts.
  EXPECT_GT(total, 0u);
  EXPECT_LE(storage.FreeStorage(), total);
  EXPECT_LE(storage.UsedStorage(), total);
  // A folder that doesn't exist reports zero for all three figures instead of throwing.
  EngynStorageInfo missing(folder.Path() / "not-there");
  EXPECT_EQ(missing.TotalStorage(), 0u);
  EXPECT_EQ(missing.FreeStorage(), 0u);
  EXPECT_EQ(missing.UsedStorage(), 0u);
}

// --- Storage amounts and the analyzer ----------------------------------------------------------

TEST(StorageAmount, ConversionsAndText) {
  struct Case {
    StorageAmount amount;
    StorageUnit target;
    uint64_t expected;
    const char* text;
  };
  // Units step by 1024 and a conversion to a larger unit drops the remainder: 1536 KiloBytes is
  // one and a half MegaBytes and gives 1, and 1023 Bytes give 0 KiloBytes. The last row is
  // 5368709120 when counted in bytes, which is past 32 bits, so the amounts need 64-bit
  // arithmetic.
  const Case cases[] = {
      {{1536, StorageUnit::KiloBytes}, StorageUnit::MegaBytes, 1, "[1536 KiloBytes]"},
      {{1, StorageUnit::GigaBytes}, StorageUnit::Bytes, 1'073'741'824, "[1 GigaBytes]"},
      {{100, StorageUnit::MegaBytes}, StorageUnit::MegaBytes, 100, "[100 MegaBytes]"},
      {{1023, StorageUnit::Bytes}, StorageUnit::KiloBytes, 0, "[1023 Bytes]"},
      {{5, StorageUnit::GigaBytes}, StorageUnit::KiloBytes, 5 * 1024 * 1024, "[5 GigaBytes]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.amount.ToAmount(c.target), c.expected);
    // Transform returns the rounded number together with the new unit, so what the division
    // dropped can't be recovered by converting back.
    EXPECT_EQ(c.amount.Transform(c.target), StorageAmount(c.expected, c.target));
    EXPECT_EQ(c.amount.ToString(), c.text);
  }
  EXPECT_EQ(StorageAmount(3, StorageUnit::KiloBytes).Bytes(), 3072u);
}

using RecordingScheduler = Utils::FakeUpdateScheduler;

// Shared setup for the analyzer: a storage whose free figure a test sets directly, a scheduler it
// ticks, and a listener that records each warning. GoogleTest builds a new fixture for each test,
// so the warnings start out empty.
struct AnalyzerTest : ::testing::Test {
  std::shared_ptr<EmptyStorageInfo> storage = std::make_shared<EmptyStorageInfo>();
  std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
  std::vector<std::pair<uint64_t, uint64_t>> warnings;
  // Kept as a member because RemoveLowStorage is given the same listener that AddLowStorage
  // received. It records the free bytes first and the required bytes second.
  LowStorageListener listener{
      [this](uint64_t free, uint64_t required) { warnings.emplace_back(free, required); }};

  // Hands over the two dependencies directly, where the installer tests leave that to the
  // container. The warning amount of 2 MegaBytes is 2097152 bytes, written as 2 << 20 in the
  // expectations.
  std::shared_ptr<StorageAnalyzer> Make(bool stopOnFirst) {
    StorageAnalyzerConfig config;
    config.AnalysisInterval = 30;
    config.FreeStorageWarning = {2, StorageUnit::MegaBytes};
    config.StopOnFirstWarning = stopOnFirst;
    auto analyzer = std::make_shared<StorageAnalyzer>(config);
    analyzer->SetDependencies(storage, scheduler);
    return analyzer;
  }
};

TEST_F(AnalyzerTest, IdleUntilStartedThenChecksOncePerIntervalAndWarnsBelowTheAmount) {
  auto analyzer = Make(false);
  EXPECT_FALSE(analyzer->Running());
  // Building the analyzer and giving it a scheduler must not queue anything. The check is queued
  // by Start.
  EXPECT_TRUE(scheduler->items.empty());
  analyzer->AddLowStorage(listener);
  analyzer->Start();
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items.front().interval, 30.f);
  storage->Free = 2 << 20;  // exactly the amount: no warning
  scheduler->Tick();
  EXPECT_TRUE(warnings.empty());
  // One byte below the limit, 2097151 against 2097152, is enough to warn. The two ticks give two
  // equal warnings, so a warning is repeated at each check for as long as the storage stays low.
  storage->Free = (2 << 20) - 1;
  scheduler->Tick();
  scheduler->Tick();
  EXPECT_EQ(warnings,
            (std::vector<std::pair<uint64_t, uint64_t>>{{(2 << 20) - 1, 2 << 20}, {(2 << 20) - 1, 2 << 20}}));
  EXPECT_TRUE(analyzer->Running());

  StorageAnalyzerConfig config = analyzer->Config();
  config.AnalysisInterval = 5;
  // Changing the configuration of a running analyzer has to replace its queued check. Still one
  // item, now with interval 5, shows that the old one was taken out. If it stayed, checks would
  // run at both intervals.
  analyzer->SetConfig(config);
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items.front().interval, 5.f);
  // Dispose also takes the queued check out of the scheduler, so no later tick can reach a
  // disposed analyzer.
  analyzer->Dispose();
  EXPECT_FALSE(analyzer->Running());
  EXPECT_TRUE(scheduler->items.empty());
}

TEST_F(AnalyzerTest, StopOnFirstWarningStopsOnlyWhenSomeoneListens) {
  auto analyzer = Make(true);
  // Ten bytes are far below the limit, so each check in this test finds low storage. What differs
  // between the ticks is whether a listener is there.
  storage->Free = 10;
  analyzer->Start();
  scheduler->Tick();
  EXPECT_TRUE(analyzer->Running());  // the warning was heard by none
  analyzer->AddLowStorage(listener);
  // This warning reaches the listener, so the analyzer stops and its queued check goes away.
  scheduler->Tick();
  EXPECT_FALSE(analyzer->Running());
  EXPECT_TRUE(scheduler->items.empty());
  EXPECT_EQ(warnings.size(), 1u);
  analyzer->RemoveLowStorage(listener);
  // AnalyzeNow can be called on a stopped analyzer. The storage is still low, but the listener has
  // been removed, so the count stays at 1.
  analyzer->AnalyzeNow();
  EXPECT_EQ(warnings.size(), 1u);
}

// --- Info dumps ----------------------------------------------------------------------------------

class FixedNetwork final : public Engyn::Object, public INetworkInfo {
 public:
  INetworkInfoStatus Connectivity() override { return INetworkInfoStatus::ReachableViaWiFi; }
  // Having no proxy lets the dump below show how an absent value is written: the label stays and
  // nothing follows it.
  std::optional<std::string> Proxy() override { return std::nullopt; }
  std::optional<std::string> IpAddress() override { return "192.168.1.20"; }
};

TEST(InfoDumps, TheDeviceDumpWithEveryCompanion) {
  auto device = std::make_shared<FakeDeviceInfo>();
  device->Name = "Google Pixel 7";
  device->Id = "9774d56d682e549c";
  device->AdId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  device->AdEnabled = true;
  device->Memory->Total = 8000;
  device->Memory->Free = 3000;
  // The four memory figures have to add up the way a real reader reports them: 3000 free and 5000
  // used make 8000, and active equals used.
  device->Memory->Used = device->Memory->Active = 5000;
  auto storage = std::make_shared<EmptyStorageInfo>();
  storage->Total = 64;
  storage->Free = 16;
  storage->Used = 48;
  device->Storage = storage;
  auto app = std::make_shared<EngynAppInfo>();
  app->SetSeedId("seed");
  app->SetId("es.lanternfold.mossglyphs");
  app->SetStoreId("");
  app->SetVersion("882");
  app->SetShortVersion("2.4.1");
  app->SetLanguage("es");
  app->SetCountry("ES");
  device->App = app;
  device->Network = std::make_shared<FixedNetwork>();
  // The device's own facts come first, then each companion under its heading, with no newline at
  // the end. The idfa line joins the advertising id and its flag, written as True or False. An
  // empty store id keeps its label.
  EXPECT_EQ(
      InfoToStringExtension::ToString(*device),
      "string: Google Pixel 7\nuid: 9774d56d682e549c\nidfa: 38400000-8cf0-11bd-b23e-10b96e40000d True\n"
      "platform: android 14\narchitecture: arm64-v8a\n"
      "app:\nseed id: seed\nid: es.lanternfold.mossglyphs\nStore id: \nversion: 882\nshort version: 2.4.1\n"
      "language: es\ncountry: ES\n"
      "memory:\ntotal memory: 8000\nfree memory: 3000\nused memory: 5000\nactive memory: 5000\n"
      "storage:\ntotal storage: 64\nfree storage: 16\nused storage: 48\n"
      "net:\nconectivity: ReachableViaWiFi\nproxy: \nip address: 192.168.1.20");
  // The method and the extension must give the same text, so that a change to one format can't
  // leave the other behind.
  EXPECT_EQ(app->ToString(), InfoToStringExtension::ToString(*app));
  EXPECT_EQ(storage->ToString(), "total storage: 64\nfree storage: 16\nused storage: 48");
}

TEST(InfoDumps, WithoutCompanionsOrAdIdTheDumpEndsAfterTheArchitecture) {
  FakeDeviceInfo device;
  // The fake comes with a memory companion but with no others, so clearing this one leaves none. A
  // null companion drops its whole section, heading included. The missing advertising id leaves
  // two spaces before False.
  device.Memory = nullptr;
  EXPECT_EQ(
      InfoToStringExtension::ToString(device),
      "string: Fake Phone\nuid: fake-device-id\nidfa:  False\nplatform: android 14\narchitecture: arm64-v8a");
}

// --- The desktop device id and facts ------------------------------------------------------------

TEST(EngynDeviceInfo, TheDeviceIdIsKeptAcrossRunsAndANewOneFollowsARemovedStore) {
  Engyn::Testing::TempFolder folder;
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path())};
  const std::string first = EngynDeviceInfo().Uid();
  // 36 characters is the length of a UUID in text form with its hyphens. The character at index 14
  // is the version digit, and 4 marks a random UUID.
  EXPECT_EQ(first.size(), 36u);
  EXPECT_NE(first, "0");
  EXPECT_EQ(first[14], '4');
  EXPECT_EQ(EngynDeviceInfo().Uid(), first);  // another run reads the kept one
  // With no file path there would be no store to delete, and the comparison after it would prove
  // nothing.
  ASSERT_FALSE(Lanternfold::Storage::KeychainBridge::FilePath().empty());
  // Deleting the store makes the next reader create an id. That it differs from the first also
  // shows that the id isn't held in static memory, where it would survive the deletion.
  std::filesystem::remove(Lanternfold::Storage::KeychainBridge::FilePath());
  const std::string second = EngynDeviceInfo().Uid();
  EXPECT_NE(second, first);
  EXPECT_EQ(EngynDeviceInfo().Uid(), second);
}

TEST(EngynDeviceInfo, PlatformAndTheSettableFacts) {
  struct Case {
    Engyn::RuntimePlatform platform;
    const char* name;
  };
  // The platform name is that of the current app, so each row sets the platform and puts the app
  // in place before the reader is built. A desktop player gives the general name "engyn".
  for (const Case& c :
       {Case{Engyn::RuntimePlatform::LinuxPlayer, "engyn"}, Case{Engyn::RuntimePlatform::Android, "android"},
        Case{Engyn::RuntimePlatform::IPhonePlayer, "ios"}}) {
    auto app = std::make_shared<Engyn::App>();
    app->SetPlatform(c.platform);
    Engyn::Testing::ScopedApp scoped{app};
    EXPECT_EQ(EngynDeviceInfo().Platform(), c.name);
  }
  SystemFacts facts;
  facts.DeviceModel = "Lanternfold Test Rig";
  facts.OperatingSystem = "Linux 6.1";
  facts.ProcessorCount = 12;
  // Set must come before the reader is used, so that the answers below are these values and not
  // those of the machine running the test. The device model serves both String and Model.
  SystemFacts::Set(facts);
  EngynDeviceInfo info;
  EXPECT_EQ(info.String(), "Lanternfold Test Rig");
  EXPECT_EQ(info.Model(), "Lanternfold Test Rig");
  EXPECT_EQ(info.PlatformVersion(), "Linux 6.1");
  EXPECT_EQ(info.CpuCores(), 12);
  EXPECT_EQ(info.Architecture(), "");
  EXPECT_EQ(info.CpuArchitecture(), "");
  EXPECT_EQ(info.AdvertisingId(), "");
  EXPECT_FALSE(info.AdvertisingIdEnabled());
  EXPECT_FALSE(info.Rooted());
  // A value given through a setter replaces the earlier answer: Platform returned the app's
  // platform in the loop above and now returns "android". IDFA reads the same value as
  // AdvertisingId.
  info.SetPlatform("android");
  info.SetCpuArchitecture("x86_64");
  info.SetAdvertisingId("ad");
  EXPECT_EQ(info.Platform(), "android");
  EXPECT_EQ(info.CpuArchitecture(), "x86_64");
  EXPECT_EQ(info.IDFA(), "ad");
  // The replaced facts are static and would outlive this test. Setting nullopt removes them again.
  SystemFacts::Set(std::nullopt);
}

// --- iOS ------------------------------------------------------------------------------------------

TEST(IosHardware, EveryEntryPointFailsOffIos) {
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  // Takes anything callable, so static entry points and lambdas share one check. Returning
  // normally is recorded as a failure and the test goes on to the next call. Another exception
  // type isn't caught here and fails the test.
  auto expectFails = [](auto call) {
    try {
      call();
      ADD_FAILURE() << "answered off iOS";
    } catch (const Engyn::NotImplementedError& e) {
      EXPECT_STREQ(e.what(), "Only iOS Supported");
    }
  };
  using B = IosHardwareBridge;
  expectFails(&B::LFEngynHardwareGetDeviceString);
  expectFails(&B::LFEngynHardwareGetDevicePlatformVersion);
  expectFails(&B::LFEngynHardwareGetDeviceArchitecture);
  expectFails(&B::LFEngynHardwareGetDeviceAdvertisingId);
  expectFails(&B::LFEngynHardwareGetDeviceAdvertisingIdEnabled);
  expectFails(&B::LFEngynHardwareGetTotalMemory);
  expectFails(&B::LFEngynHardwareGetFreeMemory);
  expectFails(&B::LFEngynHardwareGetUsedMemory);
  expectFails(&B::LFEngynHardwareGetActiveMemory);
  expectFails(&B::LFEngynHardwareGetAppId);
  expectFails(&B::LFEngynHardwareGetAppVersion);
  expectFails(&B::LFEngynHardwareGetAppShortVersion);
  expectFails(&B::LFEngynHardwareGetAppLanguage);
  expectFails(&B::LFEngynHardwareGetAppCountry);
  expectFails(&B::LFEngynHardwareGetNetworkConnectivity);
  expectFails(&B::LFEngynHardwareGetNetworkProxy);
  expectFails(&B::LFEngynHardwareGetNetworkIpAddress);
  expectFails(&B::LFEngynHardwareGetTotalStorage);
  expectFails(&B::LFEngynHardwareGetFreeStorage);
  expectFails(&B::LFEngynHardwareGetUsedStorage);
  // Built outside expectFails, so the constructor itself must not ask the native side. The failure
  // is expected when String is read.
  IosDeviceInfo device;
  expectFails([&] { device.String(); });
  expectFails([&] { IosMemoryInfo().TotalMemory(); });
}

TEST(IosHardware, TheNativeAnswersAreKeptAndTheProcessorSpeedComesFromTheModelTable) {
  Engyn::Testing::TempFolder folder;
  auto app = Engyn::App::Headless(folder.Path());
  // The entry points refuse to answer unless the current app runs on iOS, so the platform is set
  // before anything is read.
  app->SetPlatform(Engyn::RuntimePlatform::IPhonePlayer);
  Engyn::Testing::ScopedApp scoped{app};
  int stringCalls = 0;
  auto native = std::make_shared<IosHardwareBridge::Native>();
  // Answers are given just for the facts this test reads. The counter in deviceString shows how
  // often the native side is really asked.
  native->deviceString = [&] { return ++stringCalls, std::string("iPhone9,3"); };
  native->deviceAdvertisingIdEnabled = [] { return true; };
  native->usedMemory = [] { return uint64_t{77}; };
  IosHardwareBridge::SetNative(native);
  IosDeviceInfo device;
  EXPECT_EQ(device.String(), "iPhone9,3");
  // The second read has to come from the kept value, which leaves the counter at 1.
  device.String();
  EXPECT_EQ(stringCalls, 1);
  EXPECT_TRUE(device.AdvertisingIdEnabled());
  EXPECT_EQ(device.Platform(), "ios");
  EXPECT_EQ(IosMemoryInfo().UsedMemory(), 77u);
  const std::string uid = device.Uid();
  EXPECT_EQ(uid.size(), 36u);
  EXPECT_EQ(IosDeviceInfo().Uid(), uid);  // kept in the keychain
  // The native answers hold references to locals of this test, so they are taken out before those
  // locals go away.
  IosHardwareBridge::SetNative(nullptr);

  // The lookup is static and works from the model name alone, so it still answers with the native
  // side removed. A model without an entry in the table gives -1, which callers must tell apart
  // from a real speed.
  EXPECT_EQ(IosDeviceInfo::CpuFreqOf("iPhone9,3"), 2340);
  EXPECT_EQ(IosDeviceInfo::CpuFreqOf("iPhone1,1"), 412);
  EXPECT_EQ(IosDeviceInfo::CpuFreqOf("iPad4,9"), 1300);
  EXPECT_EQ(IosDeviceInfo::CpuFreqOf("iPhone14,2"), -1);
}

// The app and network facts of iOS off the native side a test installs, and what they do off iOS.
TEST(IosHardware, TheAppFactsAreTakenAtConstructionAndTheNetworkFactsAtEveryRead) {
  {
    // The block ends this app's time as the current one before the iOS app is put in place. Off
    // iOS the app info already fails in its constructor, because it takes its facts there, while
    // the network info is built without trouble and fails at the read.
    Engyn::Testing::ScopedApp offIos{std::make_shared<Engyn::App>()};
    EXPECT_THROW(IosAppInfo("123"), Engyn::NotImplementedError);
    EXPECT_THROW(IosNetworkInfo().Connectivity(), Engyn::NotImplementedError);
    EXPECT_EQ(IosNetworkInfo().Proxy(), std::nullopt) << "the proxy read answers none";
  }
  Engyn::Testing::TempFolder folder;
  auto app = Engyn::App::Headless(folder.Path());
  app->SetPlatform(Engyn::RuntimePlatform::IPhonePlayer);
  Engyn::Testing::ScopedApp scoped{app};
  int versionCalls = 0;
  // Captured by reference below, so that assigning to these between two reads changes what the
  // native side answers.
  std::string connectivity = "wifi", proxy, address = "10.0.0.7";
  auto native = std::make_shared<IosHardwareBridge::Native>();
  native->appId = [] { return std::string("es.lanternfold.mossglyphs"); };
  native->appVersion = [&] { return ++versionCalls, std::string("1042"); };
  native->appShortVersion = [] { return std::string("3.4.1"); };
  native->appLanguage = [] { return std::string("es"); };
  native->appCountry = [] { return std::string("MX"); };
  native->networkConnectivity = [&] { return connectivity; };
  native->networkProxy = [&] { return proxy; };
  native->networkIpAddress = [&] { return address; };
  IosHardwareBridge::SetNative(native);

  IosAppInfo info("1234567890");
  // The seed id comes from the keychain item and the store id from the constructor argument. The
  // other facts come from the native answers.
  EXPECT_EQ(info.SeedId(), Lanternfold::Storage::KeychainItem::SeedId());
  EXPECT_EQ(info.Id(), "es.lanternfold.mossglyphs");
  EXPECT_EQ(info.StoreId(), "1234567890");
  EXPECT_EQ(info.Version(), "1042");
  info.Version();
  EXPECT_EQ(versionCalls, 1) << "taken once";
  EXPECT_EQ(info.ToString(), "seed id: " + Lanternfold::Storage::KeychainItem::SeedId() +
                                 "\nid: es.lanternfold.mossglyphs\nStore id: 1234567890\nversion: 1042"
                                 "\nshort version: 3.4.1\nlanguage: es\ncountry: MX");

  // Unknown is kept apart from NotReachable: "none" and "0" say that there is no connection, while
  // an empty or unfamiliar text says nothing about it. Upper case "WWAN" here and lower case
  // "wwan" in the installer test give the same status.
  struct Case {
    std::string text;
    INetworkInfoStatus status;
  };
  for (const Case& c :
       {Case{"wifi", INetworkInfoStatus::ReachableViaWiFi},
        Case{"WWAN", INetworkInfoStatus::ReachableViaWWAN},
        Case{"cellular", INetworkInfoStatus::ReachableViaWWAN},
        Case{"none", INetworkInfoStatus::NotReachable}, Case{"0", INetworkInfoStatus::NotReachable},
        Case{"", INetworkInfoStatus::Unknown}, Case{"satellite", INetworkInfoStatus::Unknown}})
    EXPECT_EQ(IosNetworkInfo::StatusOf(c.text), c.status) << c.text;

  IosNetworkInfo network;
  EXPECT_EQ(network.Connectivity(), INetworkInfoStatus::ReachableViaWiFi);
  connectivity = "none";
  EXPECT_EQ(network.Connectivity(), INetworkInfoStatus::NotReachable) << "read at every call";
  EXPECT_EQ(network.Proxy(), std::nullopt) << "no proxy";
  proxy = "proxy.corp:3128";
  EXPECT_EQ(network.Proxy(), "http://proxy.corp:3128");
  // A space or a slash can't be part of a host name, so the whole text is refused. The answer is
  // then the same as for no proxy, and no repaired or shortened address comes back.
  proxy = "evil host/x";
  EXPECT_EQ(network.Proxy(), std::nullopt) << "not a host";
  EXPECT_EQ(network.IpAddress(), "10.0.0.7");
  address.clear();
  EXPECT_EQ(network.IpAddress(), std::nullopt);
  // The dump reads the facts again, so it shows the values as they were last changed: no
  // connection, a refused proxy and an empty address, the last two as bare labels.
  EXPECT_EQ(network.ToString(), "conectivity: NotReachable\nproxy: \nip address: ");
  IosHardwareBridge::SetNative(nullptr);
}

// --- The installer -------------------------------------------------------------------------------

TEST(HardwareInstaller, BindsTheEngynVariantsOnTheDesktop) {
  Engyn::Testing::TempFolder folder;
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path())};
  Dependency::DependencyContainer container;
  auto scheduler = std::make_shared<RecordingScheduler>();
  // The analyzer needs a scheduler and the installer is not what supplies it here, so the test
  // binds one before anything is resolved.
  container.Bind<Utils::IUpdateScheduler>().ToInstance(scheduler);
  auto installer = Engyn::ScriptableObject::Create<HardwareInstaller>();
  // Settings are filled in before InstallBindings, and the app info resolved later has to carry
  // them.
  installer->Settings.StoreId = "store";
  installer->Settings.AppShortVersion = "9.9";
  installer->InstallBindings(container);

  // Resolving by interface and casting to the concrete type shows which variant was bound. A wrong
  // one gives a null pointer and stops the test here.
  auto device = std::dynamic_pointer_cast<EngynDeviceInfo>(container.Resolve<IDeviceInfo>());
  ASSERT_TRUE(device);
  // The device's companion and the one resolved directly must be one object, or the two could
  // disagree about values set on them.
  EXPECT_EQ(device->MemoryInfo(), container.Resolve<IMemoryInfo>());
  EXPECT_TRUE(std::dynamic_pointer_cast<EngynMemoryInfo>(device->MemoryInfo()));
  EXPECT_TRUE(std::dynamic_pointer_cast<EngynStorageInfo>(device->StorageInfo()));
  EXPECT_TRUE(std::dynamic_pointer_cast<EngynNetworkInfo>(device->NetworkInfo()));
  auto appInfo = std::dynamic_pointer_cast<EngynAppInfo>(device->AppInfo());
  ASSERT_TRUE(appInfo);
  EXPECT_EQ(appInfo->StoreId(), "store");
  EXPECT_EQ(appInfo->ShortVersion(), "9.9");
  EXPECT_EQ(device->Platform(), "engyn");
  EXPECT_TRUE(container.Resolve<INativeUtils>());
  auto analyzer = container.Resolve<IStorageAnalyzer>();
  ASSERT_TRUE(analyzer);
  EXPECT_FALSE(analyzer->Running());  // bound, never started
  // Resolving twice gives the same analyzer, so starting or stopping it through one holder counts
  // for all the others.
  EXPECT_EQ(container.Resolve<IStorageAnalyzer>(), analyzer);
  // The container filled its scheduler.
  analyzer->Start();
  EXPECT_EQ(scheduler->items.size(), 1u);
  analyzer->Stop();
}

TEST(HardwareInstaller, BindsTheIosVariantsWhenTheEngineRunsOnIos) {
  Engyn::Testing::TempFolder folder;
  auto app = Engyn::App::Headless(folder.Path());
  app->SetPlatform(Engyn::RuntimePlatform::IPhonePlayer);
  Engyn::Testing::ScopedApp scoped{app};
  auto native = std::make_shared<IosHardwareBridge::Native>();
  native->appId = [] { return std::string("es.lanternfold.mossglyphs"); };
  // These four share one type, so a loop over member pointers fills them with the same text.
  // IosAppInfo takes its facts when it is built, so they need an answer although no expectation
  // looks at them.
  for (auto entry : {&IosHardwareBridge::Native::appVersion, &IosHardwareBridge::Native::appShortVersion,
                     &IosHardwareBridge::Native::appLanguage, &IosHardwareBridge::Native::appCountry})
    (*native).*entry = [] { return std::string("x"); };
  native->deviceString = [] { return std::string("iPhone9,3"); };
  native->networkConnectivity = [] { return std::string("wwan"); };
  IosHardwareBridge::SetNative(native);
  {
    // The inner block destroys the container and the objects it holds before the native answers
    // are removed after it.
    Dependency::DependencyContainer container;
    container.Bind<Utils::IUpdateScheduler>().ToInstance(std::make_shared<RecordingScheduler>());
    auto installer = Engyn::ScriptableObject::Create<HardwareInstaller>();
    installer->Settings.IosAppStoreId = "1234567890";
    installer->InstallBindings(container);
    auto device = std::dynamic_pointer_cast<IosDeviceInfo>(container.Resolve<IDeviceInfo>());
    ASSERT_TRUE(device);
    EXPECT_TRUE(std::dynamic_pointer_cast<IosMemoryInfo>(device->MemoryInfo()));
    EXPECT_TRUE(std::dynamic_pointer_cast<IosStorageInfo>(device->StorageInfo()));
    auto appInfo = std::dynamic_pointer_cast<IosAppInfo>(device->AppInfo());
    ASSERT_TRUE(appInfo);
    EXPECT_EQ(appInfo, container.Resolve<IAppInfo>()) << "one instance";
    EXPECT_EQ(appInfo->StoreId(), "1234567890") << "made by CreateIosAppInfo";
    EXPECT_EQ(appInfo->Id(), "es.lanternfold.mossglyphs");
    EXPECT_TRUE(std::dynamic_pointer_cast<IosNetworkInfo>(device->NetworkInfo()));
    EXPECT_EQ(device->NetworkInfo()->Connectivity(), INetworkInfoStatus::ReachableViaWWAN);
    EXPECT_EQ(device->Platform(), "ios");
    EXPECT_EQ(device->String(), "iPhone9,3");
    EXPECT_TRUE(container.Resolve<INativeUtils>());
  }
  IosHardwareBridge::SetNative(nullptr);
}

TEST(HardwareInstaller, BindsTheAndroidVariantsWhenTheEngineRunsOnAndroid) {
  auto app = std::make_shared<Engyn::App>();
  app->SetPlatform(Engyn::RuntimePlatform::Android);
  Engyn::Testing::ScopedApp scoped{app};
  auto bridge = std::make_shared<Engyn::FakeJavaBridge>();
  // Set returns the bridge that was in place, which is kept so that it can be put back at the end.
  auto previous = Engyn::JavaBridge::Set(bridge);
  {
    Dependency::DependencyContainer container;
    container.Bind<Utils::IUpdateScheduler>().ToInstance(std::make_shared<RecordingScheduler>());
    Engyn::ScriptableObject::Create<HardwareInstaller>()->InstallBindings(container);
    // The checks stay with the bound types and the platform name, so the fake bridge needs no
    // prepared answers for memory, storage or network.
    auto device = std::dynamic_pointer_cast<AndroidDeviceInfo>(container.Resolve<IDeviceInfo>());
    ASSERT_TRUE(device);
    EXPECT_TRUE(std::dynamic_pointer_cast<AndroidMemoryInfo>(device->MemoryInfo()));
    EXPECT_TRUE(std::dynamic_pointer_cast<AndroidStorageInfo>(device->StorageInfo()));
    EXPECT_TRUE(std::dynamic_pointer_cast<AndroidAppInfo>(device->AppInfo()));
    EXPECT_TRUE(std::dynamic_pointer_cast<AndroidNetworkInfo>(device->NetworkInfo()));
    EXPECT_EQ(device->Platform(), "android");
  }
  // Runs after the block has ended, so the container is gone before the fake bridge is replaced.
  Engyn::JavaBridge::Set(previous);
}

}  // namespace
