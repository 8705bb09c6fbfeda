// The loading road on the shipped content, headless with frames stepped back to back: from scene
// 0 to the title pushed, and a restart from its announcement to the title pushed again; and the
// restart's clean-up with 20 views stacked.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/Boot.hpp"
#include "app/TerminalStartup.hpp"
#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/RestartManager.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

// The terminal's bar goes to /dev/null while a case runs; the report comes after.
class QuietStdout {
 public:
  // Flushing before the switch sends text already buffered to the real stdout and not to
  // /dev/null. The switch is made on the descriptor, so output that bypasses stdio is silenced
  // too. If /dev/null can't be opened, stdout stays as it was.
  QuietStdout() : _saved(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    if (FILE* null = std::fopen("/dev/null", "w")) {
      // STDOUT_FILENO becomes a duplicate of the opened file, so the fclose below closes only the
      // spare descriptor.
      dup2(fileno(null), STDOUT_FILENO);
      std::fclose(null);
    }
  }
  ~QuietStdout() {
    // Text still buffered must go out before the old descriptor returns, or it would land in the
    // benchmark report.
    std::fflush(stdout);
    dup2(_saved, STDOUT_FILENO);
    close(_saved);
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int _saved;
};

// True once the main menu is on top of the stack and no GameLoadingController is found. The second
// test keeps a title pushed while loading is still on screen from ending the wait early.
bool Titled() {
  auto screens = Services::Resolve<UIStackController>();
  auto top = screens ? screens->Top() : nullptr;
  return top && dynamic_cast<MainMenuController*>(top->Controller.Get()) &&
         !Engyn::SceneObject::FindFirstComponent<GameLoadingController>(true);
}

// A fresh data folder and app over the shipped content, booted headless.
struct DataFolder {
  // The process id keeps concurrent runs apart, the counter the folders of one run: in process
  // 4711 the third folder ends in "4711_2".
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("mg_bench_start_" + std::to_string(getpid()) + "_" + std::to_string(count++));
  DataFolder() { std::filesystem::create_directories(path); }
  ~DataFolder() {
    // With an error code remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  static inline int count = 0;
};

// Member order matters: the app and the preferences open on data.path, so the folder is made first
// and, as members are destroyed in reverse, removed last.
struct Game {
  DataFolder data;
  std::shared_ptr<Engyn::App> app =
      Engyn::App::Headless(data.path, std::filesystem::path(MG_SOURCE_DIR) / "content");
  Engyn::Testing::ScopedApp scopedApp{app};
  Engyn::Testing::ScopedPrefs scopedPrefs{Engyn::Prefs::Open(data.path)};
  std::unique_ptr<Mossglyphs::BootedGame> game;

  Game() { Lanternfold::IO::PathsManager::ResetForTests(); }
  ~Game() {
    // The game goes while its app and preferences are still installed, and before the paths are
    // reset.
    game.reset();
    Lanternfold::IO::PathsManager::ResetForTests();
  }
  // Boots and runs the first frame. The returned host is reached through `game`, so don't use it
  // after `game` is reset.
  Engyn::HeadlessHost& Boot() {
    game = Mossglyphs::Boot({app, {true, std::nullopt, false}, Engyn::HeadlessOptions{}, {}});
    Engyn::HeadlessHost& host = game->Host();
    host.Step();
    return host;
  }
};

void BM_StartToTheTitle(benchmark::State& state) {
  QuietStdout quiet;
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>();
    state.ResumeTiming();
    Engyn::HeadlessHost& host = game->Boot();
    if (!host.StepUntil(Titled, 2000)) state.SkipWithError("the title never came");
    // The sum is averaged over the iterations: five starts reading 120 frames each add up to 600
    // and report 120.
    frames += Engyn::Time::frameCount();
    state.PauseTiming();
    Mossglyphs::Terminal::Finish();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToTheTitle)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

void BM_RestartToTheTitle(benchmark::State& state) {
  // Declared before the game, so it is destroyed after it and the game's teardown is silenced as
  // well.
  QuietStdout quiet;
  Game game;
  Engyn::HeadlessHost& host = game.Boot();
  if (!host.StepUntil(Titled, 2000)) state.SkipWithError("the title never came");
  auto events = Services::Resolve<Lanternfold::AppEvents::IAppEvents>();
  for (auto _ : state) {
    Lanternfold::AppEvents::AppEventsExtension::RestartGame(*events);
    // The old title may still be on top just after the announcement. This frame lets the restart
    // begin, so that Titled isn't satisfied by the screen being replaced.
    host.Step();
    if (!host.StepUntil(Titled, 2000)) state.SkipWithError("the title never came back");
  }
  Mossglyphs::Terminal::Finish();
}
BENCHMARK(BM_RestartToTheTitle)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(10);

// On the booted game's own screen stack and services.
void BM_DoRestartGameWith20Views(benchmark::State& state) {
  QuietStdout quiet;
  Game game;
  Engyn::HeadlessHost& host = game.Boot();
  if (!host.StepUntil(Titled, 2000)) state.SkipWithError("the title never came");
  auto stack = Services::Resolve<UIStackController>();
  for (auto _ : state) {
    state.PauseTiming();
    // The first iteration also has the booted title on the stack; later ones start from the empty
    // stack checked below.
    for (int i = 0; i < 20; ++i) {
      auto object = Engyn::SceneObject::Create("View");
      object->AddComponent<Engyn::RectTransform>();
      stack->PushImmediate(Engyn::Ref<UIViewController>(object->AddComponent<MainMenuController>()), false);
    }
    state.ResumeTiming();
    // Only this call is timed; the 30 frames that follow it are not.
    RestartManager::DoRestartGame();
    state.PauseTiming();
    host.StepFrames(30);
    if (stack->Count() != 0) state.SkipWithError("the stack was not cleared");
    state.ResumeTiming();
  }
  Mossglyphs::Terminal::Finish();
}
BENCHMARK(BM_DoRestartGameWith20Views)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
