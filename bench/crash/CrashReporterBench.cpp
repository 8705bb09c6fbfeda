// Recording one exception: the log entry reaches the reporter, its log is built, redacted and
// saved as one file, and it is tracked. The stored files are counted in memory, so the cost does
// not grow with the folder (no listing per record).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/crash/BaseCrashReporter.hpp"
#include "framework/crash/EmptyBreadcrumbManager.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace {

using namespace Lanternfold;
namespace fs = std::filesystem;

class Quiet : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry&) override {}
};

struct Setup {
  fs::path root = fs::temp_directory_path() / ("mg-bench-crash-" + std::to_string(::getpid()));
  std::shared_ptr<Crash::BaseCrashReporter> reporter;
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();

  explicit Setup(int maxStored) {
    fs::remove_all(root);
    fs::create_directories(root);
    Engyn::App::SetCurrent(Engyn::App::Headless(root));
    Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
    Engyn::Debug::SetSink(std::make_shared<Quiet>());
    IO::PathsManager::ResetForTests();
    IO::PathsManager::Init();
    auto device = std::make_shared<Hardware::FakeDeviceInfo>();
    device->App = std::make_shared<Hardware::EngynAppInfo>();
    reporter = std::make_shared<Crash::BaseCrashReporter>();
    reporter->MaxStoredExceptions = maxStored;
    reporter->BreadcrumbManager = std::make_shared<Crash::EmptyBreadcrumbManager>();
    reporter->DeviceInfo = device;
    reporter->HttpClient = std::make_shared<Network::FakeHttpClient>();
    reporter->EventTracker = tracker;
    reporter->SetAppEvents(std::make_shared<AppEvents::FakeAppEvents>());
    reporter->Enable();
  }
  ~Setup() {
    reporter->Dispose();
    reporter.reset();
    Engyn::Debug::SetSink(nullptr);
    IO::PathsManager::ResetForTests();
    fs::remove_all(root);
  }
};

// A new exception each time (a new text), logged as the engine's error.
void BM_RecordException(benchmark::State& state) {
  Setup setup(state.range(0) ? INT_MAX : 0);
  const std::string text = "NullReferenceError at BoardController.Update session_id=abcdef ";
  int64_t n = 0;
  for (auto _ : state) Engyn::Debug::LogError(text + std::to_string(n++));
  state.counters["tracked"] = static_cast<double>(setup.tracker->Events.size());
}
// 1: stored and tracked (the folder grows past 200 files over the run); 0: the store is full,
// tracked only.
BENCHMARK(BM_RecordException)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same exception again: the unique set answers.
void BM_RecordSeenException(benchmark::State& state) {
  Setup setup(INT_MAX);
  Engyn::Debug::LogError("seen once");
  for (auto _ : state) Engyn::Debug::LogError("seen once");
}
BENCHMARK(BM_RecordSeenException);

}  // namespace
