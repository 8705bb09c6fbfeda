// The title screen on the shipped content, booted headless on a data folder with the agreement:
// its appearance step, an idle frame with the title on top, and Play to the board's first frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/Boot.hpp"
#include "app/TerminalStartup.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

// Returns an empty reference unless the title is on top, has reached the Shown state and no
// loading controller is found, so callers can use the result as a yes or no.
Engyn::Ref<MainMenuController> ShownTitle() {
  auto screens = Services::Find<UIStackController>();
  auto top = screens ? screens->Top() : nullptr;
  auto title = top ? Engyn::RefCast<MainMenuController>(top->Controller) : Engyn::Ref<MainMenuController>();
  return title && title->State() == UIViewController::ViewState::Shown &&
                 !Engyn::SceneObject::FindFirstComponent<GameLoadingController>(true)
             ? title
             : Engyn::Ref<MainMenuController>();
}

// A booted game on a data folder of its own, its player past the agreement, the title shown with
// its side buttons ready.
struct TitleGame {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("mg_bench_title_" + std::to_string(getpid()) + "_" + std::to_string(count++));
  // The app, the scopes and the game are pointers so that the constructor body can first create
  // the folder and reset the paths, and the destructor can release them in a chosen order.
  std::shared_ptr<Engyn::App> app;
  std::unique_ptr<Engyn::Testing::ScopedApp> scopedApp;
  std::unique_ptr<Engyn::Testing::ScopedPrefs> scopedPrefs;
  std::unique_ptr<Mossglyphs::BootedGame> game;
  Engyn::Ref<MainMenuController> title;
  static inline int count = 0;

  TitleGame() {
    std::filesystem::create_directories(path);
    Lanternfold::IO::PathsManager::ResetForTests();
    app = Engyn::App::Headless(path, std::filesystem::path(MG_SOURCE_DIR) / "content");
    scopedApp = std::make_unique<Engyn::Testing::ScopedApp>(app);
    scopedPrefs = std::make_unique<Engyn::Testing::ScopedPrefs>(Engyn::Prefs::Open(path));
    std::fflush(stdout);
    game = Mossglyphs::Boot({app, {true, std::nullopt, false}, Engyn::HeadlessOptions{}, {}});
    // The wait's result isn't used. If 2000 frames run out, ShownTitle below gives an empty
    // reference, the constructor stops early, and each case tests `title` before using it.
    Host().StepUntil([] { return static_cast<bool>(ShownTitle()); }, 2000);
    Mossglyphs::Terminal::Finish();
    title = ShownTitle();
    if (!title) return;
    // The profile takes the version the title itself reports as current, so the two agree when
    // Reappear runs the appearance again.
    if (auto player = Services::Find<PlayerModel>())
      player->Profile.SetGDPRVersion(title->Look.CurrentGdprVersion());
    Reappear();
  }
  // Teardown runs opposite to setup: the title reference goes before the game that shows it, the
  // game before the preferences and app it was booted on, and the folder last.
  ~TitleGame() {
    title = {};
    game.reset();
    scopedPrefs.reset();
    scopedApp.reset();
    Lanternfold::IO::PathsManager::ResetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  Engyn::HeadlessHost& Host() { return game->Host(); }
  // Disappeared and appeared again, stepped until its side buttons are ready.
  void Reappear() {
    // The title is already shown here, so it is taken through a disappearance first to keep the
    // two calls paired.
    title->OnDisappeared();
    title->OnAppeared();
    Host().StepUntil([this] { return title->SideButtons.ButtonsReady(); }, 200);
  }
};

// Times OnAppeared alone. The frames that get the side buttons ready run untimed, so the next
// round's OnDisappeared starts from a finished appearance and not from one half done.
void BM_TitleOnAppeared(benchmark::State& state) {
  TitleGame t;
  if (!t.title) return state.SkipWithError("no title");
  for (auto _ : state) {
    state.PauseTiming();
    t.title->OnDisappeared();
    state.ResumeTiming();
    t.title->OnAppeared();
    state.PauseTiming();
    t.Host().StepUntil([&] { return t.title->SideButtons.ButtonsReady(); }, 200);
    state.ResumeTiming();
  }
}
// The count is fixed because the library would otherwise repeat until the short timed part filled
// its minimum time, with up to 200 untimed frames in each round.
BENCHMARK(BM_TitleOnAppeared)->Unit(benchmark::kMicrosecond)->Iterations(50);

// The constructor has already waited for the side buttons, so their building is not part of the
// frames measured here.
void BM_TitleIdleFrame(benchmark::State& state) {
  TitleGame t;
  if (!t.title) return state.SkipWithError("no title");
  for (auto _ : state) t.Host().Step();
}
BENCHMARK(BM_TitleIdleFrame)->Unit(benchmark::kMicrosecond);

// Only the title's own per-frame step: the popup queue (dry) and the minute check.
void BM_TitleUpdateOnly(benchmark::State& state) {
  TitleGame t;
  if (!t.title) return state.SkipWithError("no title");
  // The pool is a member reached through the title, so the reference is good only while `t` holds
  // the title. No host frame is stepped between updates.
  auto& pool = t.title->StartPopups.GetPopupPool();
  for (auto _ : state) pool.Update();
}
BENCHMARK(BM_TitleUpdateOnly);

// Times Play and the single frame after it. The way back to the title is untimed.
void BM_PlayToTheBoardsFirstFrame(benchmark::State& state) {
  TitleGame t;
  if (!t.title) return state.SkipWithError("no title");
  auto screens = Services::Find<UIStackController>();
  for (auto _ : state) {
    t.title->Play();
    t.Host().Step();
    state.PauseTiming();
    auto top = screens->Top();
    // The board has to be on top after that one frame. If it came a frame later, the case would
    // report an error and not a time for a shorter road.
    if (!top || !Engyn::RefCast<BoardSceneController>(top->Controller)) state.SkipWithError("no board");
    screens->PopImmediate();
    // Popping the board alone isn't enough: the next Play must start from a title that is Shown
    // again, which may take some frames.
    t.Host().StepUntil([] { return static_cast<bool>(ShownTitle()); }, 600);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlayToTheBoardsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
