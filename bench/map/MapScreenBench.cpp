// The saga map screen in the booted game, headless (the app's start-up, the title's map button,
// level 1's board, its back button to the map): a frame of the map idle and while its list
// smooth-scrolls across the 25 cells, the press on the player's node to the board's first frame,
// and the frames of the map's appear routine on the way back from the board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "bench/FrameStats.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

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

  std::unique_ptr<FirstLevelDriver> driver;
  Engyn::Ref<MapViewController> map;

  MapScreen() {
    if (!BootHeadlessUntilLoaded()) throw std::runtime_error("the game did not load");
    driver = std::make_unique<FirstLevelDriver>(game->Host());
    Engyn::Ref<MainMenuController> title = driver->WaitForTitle();
    if (!title) throw std::runtime_error("no title");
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

void BM_MapScreenScriptedScroll(benchmark::State& state) {
  for (auto _ : state) {
    MapScreen screen;
    screen.Host().StepFrames(90);
    MapScrollList& list = *screen.map->List();
    const int top = list.CellIndexFromLevel(500);
    const int bottom = list.CellIndexFromLevel(1);
    Bench::FrameRun run(kMapScript);
    double firstPassBytes = 0, firstPassAll = 0;
    for (int pass = 0; pass < kScriptPasses; ++pass) {
      run.SteadyFromHere(pass > 0);
      for (const int target : {top, bottom}) {
        list.SmoothScrollTo(target, static_cast<float>(kScriptFramesEachWay) / 60.f);
        for (int i = 0; i < kScriptFramesEachWay + kScriptSettleFrames; ++i)
          run.Frame([&screen] { screen.Host().Step(); });
      }
      if (pass == 0) {
        firstPassBytes = Bench::ResidentBytes(true);
        firstPassAll = Bench::ResidentBytes();
      }
    }
    const double grown = Bench::ResidentBytes(true) - firstPassBytes;
    run.Measure(grown);
    state.counters["rss_first_pass_mib"] = firstPassAll / 1048576.0;
    state.counters["rss_growth_mib"] = (Bench::ResidentBytes() - firstPassAll) / 1048576.0;
    state.counters["anon_first_pass_mib"] = firstPassBytes / 1048576.0;
    state.counters["anon_growth_mib"] = grown / 1048576.0;
  }
}
BENCHMARK(BM_MapScreenScriptedScroll)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void PrintTargets() {
  Bench::PrintFrameTargets({{kMapScript, {0.5, 2.0, 2.0, true}}});
  const Bench::FrameLog& log = Bench::FrameLogs()[kMapScript];
  if (!log.measures.empty()) {
    const double worst = *std::max_element(log.measures.begin(), log.measures.end()) / 1048576.0;
    const double least = *std::min_element(log.measures.begin(), log.measures.end()) / 1048576.0;
    std::printf("    %-44s %10.3f %-6s target <= %-6g %s (runs %.3f-%.3f)\n",
                "anonymous RSS growth, pass 1 to pass 6", worst, "MiB", 1.0, worst <= 1.0 ? "met" : "MISSED",
                least, worst);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunWithTargets(argc, argv, PrintTargets);
}
