// The saga map screen in the booted game, headless (the app's start-up, the title's map button,
// level 1's board, its back button to the map): a frame of the map idle and while its list
// smooth-scrolls across the 25 cells, the press on the player's node to the board's first frame,
// and the frames of the map's appear routine on the way back from the board; and the scripted
// scroll, headless and in a window (the desktop host under an X server, when DISPLAY names one).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "app/tests/AppTest.hpp"
#include "app/tests/BoardTutorialSteps.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "bench/FrameStats.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"

namespace {

using Mossglyphs::Testing::FirstLevelDriver;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;
// The thread's own CPU time, so a frame's figure is not stretched by the other work on a loaded
// machine (a preemption mid-frame would make the longest frame of a pass the scheduler's).
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};

double Since(Clock::time_point start) {
  return Clock::now() - start;
}

// The booted game with the map shown and settled, the player at level 1.
struct MapScreen : Mossglyphs::Testing::AppTest {
  void TestBody() override {}

  // In a window: the desktop host over the booted engine (opened where the game opens it), which
  // draws and shows each frame stepped through Frame. Closed before the game.
  std::unique_ptr<Engyn::SdlHost> sdl;
  std::unique_ptr<FirstLevelDriver> driver;
  Engyn::Ref<MapViewController> map;

  explicit MapScreen(bool window = false) {
    if (!(window ? BootInWindowUntilLoaded() : BootHeadlessUntilLoaded()))
      throw std::runtime_error("the game did not load");
    driver = std::make_unique<FirstLevelDriver>(game->Host());
    Engyn::Ref<MainMenuController> title = driver->WaitForTitle();
    if (!title) throw std::runtime_error("no title");
    // A returning player: level 1's guided tutorial would hide the board's top bar and its back.
    if (!Mossglyphs::Testing::RecordBoardTutorialsDone()) throw std::runtime_error("no player");
    // Fast play: level 1 opens over the map, whose screen stays under the board.
    driver->TapPath(FirstLevelDriver::PathOf(title->GetSceneObject()) + "/Middle/MapButton");
    Engyn::Ref<BoardSceneController> board = WaitForBoardReady();
    map = Engyn::SceneObject::FindFirstComponent<MapViewController>(true);
    if (!map) throw std::runtime_error("no map under the board");
    Back(board);
    if (!driver->WaitUntil([this] { return Settled(); }, 600))
      throw std::runtime_error("the map did not settle");
  }
  ~MapScreen() override {
    map = {};
    driver.reset();
  }

  Engyn::HeadlessHost& Host() { return game->Host(); }
  // One frame: in a window the events pumped, the engine stepped, the frame drawn and shown.
  void Frame() {
    if (!sdl) return game->Host().Step();
    const double begin = Bench::ThreadCpuSeconds();
    sdl->BeginFrame();
    game->Host().Step();
    const double stepped = Bench::ThreadCpuSeconds();
    const uint64_t drawn = sdl->FramesDrawn();
    sdl->EndFrame(false);
    const double submitted = Bench::ThreadCpuSeconds();
    if (sdl->FramesDrawn() != drawn) sdl->Present();
    const double presented = Bench::ThreadCpuSeconds();
    parts.step += stepped - begin;
    parts.draw += submitted - stepped;
    parts.present += presented - submitted;
  }
  // A window's frames' CPU in their three parts: pump and engine step, the draw list submitted,
  // the renderer's flush and present.
  struct Parts {
    double step = 0, draw = 0, present = 0;
  } parts;

  bool BootInWindowUntilLoaded() {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return BootHeadlessUntilLoaded(600, [this](Engyn::Engine& engine) {
      sdl = std::make_unique<Engyn::SdlHost>(engine, *app, Engyn::SdlHostOptions{}, true);
    });
  }
  bool Settled() const { return map && map->State() == ViewState::Shown && !map->Blocked(); }

  Engyn::Ref<BoardSceneController> WaitForBoardReady() {
    Engyn::Ref<BoardSceneController> board = driver->WaitForBoard();
    if (!board || !driver->WaitForWheel(*board)) throw std::runtime_error("no board");
    return board;
  }
  // The board's back button; the board is left and destroyed.
  void Back(Engyn::Ref<BoardSceneController>& board) {
    driver->TapPath(FirstLevelDriver::PathOf(Engyn::RefCast<TopBarController>(board->TopBarArea.TopBar)
                                                 ->TopBarView()
                                                 ->BackButton->GetSceneObject()));
    if (!driver->WaitUntil([&board] { return !board; }, 300)) throw std::runtime_error("the board stays");
  }
  // The player's node's screen point.
  Engyn::Vector2 PlayerNodePoint() const {
    for (MapCellViewsHolder* holder : map->List()->VisibleHolders())
      if (Engyn::Ref<NodeLevel> node = holder->GetLevelNode(1))
        return FirstLevelDriver::PointOf(node->NodeButton()->GetSceneObject());
    throw std::runtime_error("no node for level 1");
  }
};

void BM_MapScreenFrameIdle(benchmark::State& state) {
  MapScreen screen;
  screen.Host().StepFrames(90);  // the scroll canvas's fade
  for (auto _ : state) screen.Host().Step();
}
BENCHMARK(BM_MapScreenFrameIdle)->Unit(benchmark::kMicrosecond);

// The list smooth-scrolled from level 500 to level 1 and back, 3 s each way, a first pass each way
// outside the timing.
void BM_MapScreenFrameSmoothScrolling(benchmark::State& state) {
  constexpr int kFramesPerPass = 180;
  MapScreen screen;
  MapScrollList& list = *screen.map->List();
  const int top = list.CellIndexFromLevel(500);
  const int bottom = list.CellIndexFromLevel(1);
  for (const int target : {top, bottom}) {
    list.SmoothScrollTo(target, 3.f);
    screen.Host().StepFrames(kFramesPerPass + 10);
  }
  int frame = 0;
  bool up = true;
  for (auto _ : state) {
    if (frame++ % kFramesPerPass == 0) {
      list.SmoothScrollTo(up ? top : bottom, 3.f);
      up = !up;
    }
    screen.Host().Step();
  }
}
BENCHMARK(BM_MapScreenFrameSmoothScrolling)->Unit(benchmark::kMicrosecond);

// The player's node tapped on the settled map: the frames from the finger's down to the board's
// first frame (the frame after the one that pushed it: its start and first layout), timed; then,
// untimed, the board's intro and its back button to the settled map again.
void BM_MapScreenNodePressToBoardFirstFrame(benchmark::State& state) {
  MapScreen screen;
  screen.Host().StepFrames(90);
  int64_t frames = 0;
  for (auto _ : state) {
    const Engyn::Vector2 point = screen.PlayerNodePoint();
    const Clock::time_point start = Clock::now();
    screen.Host().Input().TapAt(point);
    Engyn::Ref<BoardSceneController> board;
    for (int i = 0; i < 10 && !board; ++i, ++frames) {
      screen.Host().Step();
      board = Engyn::SceneObject::FindFirstComponent<BoardSceneController>();
    }
    screen.Host().Step();
    ++frames;
    state.SetIterationTime(Since(start));
    if (!board) {
      state.SkipWithError("the press pushed no board");
      return;
    }
    screen.WaitForBoardReady();
    screen.Back(board);
    if (!screen.driver->WaitUntil([&screen] { return screen.Settled(); }, 600)) {
      state.SkipWithError("the map did not settle");
      return;
    }
    screen.Host().StepFrames(90);
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapScreenNodePressToBoardFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The way back from the board: the frames from the one in which the map shows again to the one
// that lifts its blocker (the appear routine's end), each timed. The time shown is each pass's
// longest frame; `first_us` is the mean of the first frame (the board's leaving, the map's tree
// enabled again, its list refreshed, its canvases built, the routine's first step), `later_max_us`
// the mean of each pass's longest later frame, `mean_us` the mean frame, `frames` the frames of a
// pass. The board's push and intro are untimed.
void BM_MapScreenAppearRoutineFrames(benchmark::State& state) {
  MapScreen screen;
  screen.Host().StepFrames(90);
  double totalSeconds = 0, firstSeconds = 0, laterLongest = 0;
  int64_t totalFrames = 0, passes = 0;
  for (auto _ : state) {
    screen.Host().Input().TapAt(screen.PlayerNodePoint());
    Engyn::Ref<BoardSceneController> board = screen.WaitForBoardReady();
    screen.driver->TapPath(FirstLevelDriver::PathOf(Engyn::RefCast<TopBarController>(board->TopBarArea.TopBar)
                                                        ->TopBarView()
                                                        ->BackButton->GetSceneObject()));
    double longest = 0, longestLater = 0;
    int frames = 0;
    for (int i = 0; i < 900 && !screen.Settled(); ++i) {
      const Clock::time_point start = Clock::now();
      screen.Host().Step();
      const double seconds = Since(start);
      if (screen.map->State() != ViewState::Appearing && screen.map->State() != ViewState::Shown) continue;
      if (++frames == 1)
        firstSeconds += seconds;
      else
        longestLater = std::max(longestLater, seconds);
      longest = std::max(longest, seconds);
      totalSeconds += seconds;
      ++totalFrames;
    }
    if (!screen.Settled()) {
      state.SkipWithError("the map did not settle");
      return;
    }
    state.SetIterationTime(longest);
    laterLongest += longestLater;
    ++passes;
    screen.Host().StepFrames(90);
  }
  const auto perPass = [passes](double v) { return passes ? v / static_cast<double>(passes) * 1e6 : 0.; };
  state.counters["first_us"] = perPass(firstSeconds);
  state.counters["later_max_us"] = perPass(laterLongest);
  state.counters["mean_us"] = totalFrames ? totalSeconds / static_cast<double>(totalFrames) * 1e6 : 0.;
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(totalFrames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapScreenAppearRoutineFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The scripted scroll: the shipped map from the player's cell at the bottom to the top and back,
// 6 s each way and a third of a second to settle at each end (760 frames a pass), six passes a
// run. Every frame is timed; frames after the first pass must not allocate (cells, nodes and
// pictures recycled); the resident memory after the sixth pass is compared with the first's.
constexpr int kScriptFramesEachWay = 360;
constexpr int kScriptSettleFrames = 20;
constexpr int kScriptPasses = 6;
const char* const kMapScript = "map scroll, top to bottom and back";

const char* const kMapWindowScript = "map scroll in a window (GL under X)";

// The scripted scroll's passes; in a window every frame is drawn and shown, timed with its draw
// and present; `wall_ms` is a frame's mean wall time there (a swap paced at 60 a second gives 16.7).
void ScriptedScroll(benchmark::State& state, bool window) {
  for (auto _ : state) {
    MapScreen screen(window);
    if (window && screen.sdl->SoftwareRenderer()) return state.SkipWithError("the window has no GL renderer");
    for (int i = 0; i < 90; ++i) screen.Frame();
    // One automatic sync in the warm-up: a run's first social save serialises the player's social
    // data (none was sent before); the steady frames' syncs find it unchanged.
    Lanternfold::Dependency::Services::Resolve<Lanternfold::ServerSync::ICommandQueue>()->Send(nullptr);
    MapScrollList& list = *screen.map->List();
    const int top = list.CellIndexFromLevel(500);
    const int bottom = list.CellIndexFromLevel(1);
    const char* const script = window ? kMapWindowScript : kMapScript;
    // The log's room for this run's frames made and written now: growing it in a pass counted the
    // benchmark's own bookkeeping (up to 384 KiB in a run) as the game's resident growth.
    Bench::FrameLog& log = Bench::FrameLogs()[script];
    const size_t logged = log.frames.size();
    log.frames.resize(logged +
                      static_cast<size_t>(kScriptPasses) * 2 * (kScriptFramesEachWay + kScriptSettleFrames));
    log.frames.resize(logged);
    Bench::FrameRun run(script);
    const auto wallStart = std::chrono::steady_clock::now();
    int64_t frames = 0;
    const uint64_t drawn = window ? screen.sdl->FramesDrawn() : 0;
    const uint64_t commands = window ? screen.sdl->CommandsDrawn() : 0;
    const uint64_t batches = window ? screen.sdl->BatchesDrawn() : 0;
    const MapScreen::Parts parts = screen.parts;
    double firstPassBytes = 0, firstPassAll = 0;
    struct mallinfo2 firstPassHeap {};
    for (int pass = 0; pass < kScriptPasses; ++pass) {
      run.SteadyFromHere(pass > 0);
      for (const int target : {top, bottom}) {
        list.SmoothScrollTo(target, static_cast<float>(kScriptFramesEachWay) / 60.f);
        for (int i = 0; i < kScriptFramesEachWay + kScriptSettleFrames; ++i, ++frames)
          run.Frame([&screen] { screen.Frame(); });
      }
      if (pass == 0) {
        firstPassBytes = Bench::ResidentBytes(true);
        firstPassAll = Bench::ResidentBytes();
        firstPassHeap = mallinfo2();
      }
    }
    const double grown = Bench::ResidentBytes(true) - firstPassBytes;
    run.Measure(grown);
    state.counters["rss_first_pass_mib"] = firstPassAll / 1048576.0;
    state.counters["rss_growth_mib"] = (Bench::ResidentBytes() - firstPassAll) / 1048576.0;
    state.counters["anon_first_pass_mib"] = firstPassBytes / 1048576.0;
    state.counters["anon_growth_mib"] = grown / 1048576.0;
    // The allocator's side of that growth: the bytes every thread's arenas hold from the system
    // (heaps and large blocks), whether handed out or free between blocks.
    const struct mallinfo2 heap = mallinfo2();
    state.counters["malloc_held_growth_mib"] =
        (static_cast<double>(heap.arena + heap.hblkhd) -
         static_cast<double>(firstPassHeap.arena + firstPassHeap.hblkhd)) /
        1048576.0;
    if (window) {
      const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
      state.counters["wall_ms"] = wall.count() / static_cast<double>(frames);
      state.counters["drawn"] = static_cast<double>(screen.sdl->FramesDrawn() - drawn);
      state.counters["commands"] =
          static_cast<double>(screen.sdl->CommandsDrawn() - commands) / static_cast<double>(frames);
      state.counters["batches"] =
          static_cast<double>(screen.sdl->BatchesDrawn() - batches) / static_cast<double>(frames);
      const auto perFrame = [frames](double s) { return s * 1e3 / static_cast<double>(frames); };
      state.counters["step_ms"] = perFrame(screen.parts.step - parts.step);
      state.counters["draw_ms"] = perFrame(screen.parts.draw - parts.draw);
      state.counters["present_ms"] = perFrame(screen.parts.present - parts.present);
    }
  }
}

void BM_MapScreenScriptedScroll(benchmark::State& state) {
  ScriptedScroll(state, false);
}
BENCHMARK(BM_MapScreenScriptedScroll)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The same in a window: GL under an X server (Xvfb: Mesa's software rasteriser, whose own threads
// draw beside the main thread's submission).
void BM_MapScreenWindowScriptedScroll(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no X server (DISPLAY is not set)");
  ScriptedScroll(state, true);
}
BENCHMARK(BM_MapScreenWindowScriptedScroll)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void PrintTargets() {
  Bench::PrintFrameTargets({{kMapScript, {0.5, 2.0, 2.0, true}}, {kMapWindowScript, {2.0, 2.0, 2.0, true}}});
  for (const char* script : {kMapScript, kMapWindowScript}) {
    const Bench::FrameLog& log = Bench::FrameLogs()[script];
    if (log.measures.empty()) continue;
    const double worst = *std::max_element(log.measures.begin(), log.measures.end()) / 1048576.0;
    const double least = *std::min_element(log.measures.begin(), log.measures.end()) / 1048576.0;
    std::printf("  %s:\n    %-44s %10.3f %-6s target <= %-6g %s (runs %.3f-%.3f)\n", script,
                "anonymous RSS growth, pass 1 to pass 6", worst, "MiB", 1.0, worst <= 1.0 ? "met" : "MISSED",
                least, worst);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunWithTargets(argc, argv, PrintTargets);
}
