// The board screen in the booted game, headless: one frame of a 7 × 7 campaign level with its
// tiles while a finger is mid-drag over its wheel and a found word's letters are in flight, the
// same level's frames while a combo message scales in and its travel points fly with their trail
// (against the same frames without a combo), and the push of the board screen from the title
// with its first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/Boot.hpp"
#include "app/TerminalStartup.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;
using Mossglyphs::Testing::FirstLevelDriver;

// The real start-up, headless, up to the title.
struct BootedTitle {
  Engyn::Testing::TempFolder data{"mg_bench_board"};
  std::shared_ptr<Engyn::App> app =
      Engyn::App::Headless(data.Path(), std::filesystem::path(MG_SOURCE_DIR) / "content");
  Engyn::Testing::ScopedApp scopedApp{app};
  Engyn::Testing::ScopedPrefs scopedPrefs{Engyn::Prefs::Open(data.Path())};
  std::unique_ptr<Mossglyphs::BootedGame> game;
  std::unique_ptr<FirstLevelDriver> driver;

  BootedTitle() {
    Lanternfold::IO::PathsManager::ResetForTests();
    game = Mossglyphs::Boot({app, {true, std::nullopt, false}, Engyn::HeadlessOptions{}, {}});
    game->Host().StepUntil(
        [] {
          Mossglyphs::Terminal::AfterFrame();
          return Mossglyphs::Terminal::Result().loaded;
        },
        600);
    Mossglyphs::Terminal::Finish();
    driver = std::make_unique<FirstLevelDriver>(game->Host());
    driver->WaitForTitle();
  }
  ~BootedTitle() {
    driver.reset();
    game.reset();
    Lanternfold::IO::PathsManager::ResetForTests();
  }

  // The first campaign level on a 7 × 7 grid with the most tiles and six letters.
  int32_t SevenBySevenLevel() {
    auto levels = Services::Resolve<LevelManager>()->Levels();
    int32_t best = 1;
    size_t bestTiles = 0;
    for (int32_t n = 1; n <= levels->GetNumOfLevels(); ++n) {
      auto level = levels->GetLevel(n, 0);
      if (!level || level->Board().size() != 7 || level->Letters().size() != 6) continue;
      size_t tiles = 0;
      for (const auto& row : level->Board())
        tiles += static_cast<size_t>(
            std::count_if(row.begin(), row.end(), [](char32_t c) { return c != U' ' && c != 0; }));
      if (tiles > bestTiles && tiles <= 36) {
        bestTiles = tiles;
        best = n;
      }
    }
    return best;
  }

  Engyn::Ref<BoardSceneController> Push(int32_t level) {
    auto stack = Services::Resolve<UIStackController>();
    auto prefab = Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
    return UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
        *stack, prefab, [level](BoardSceneController& s) {
          s.Init(level, {}, StandardMapViewEventHandleFactory::CreateEventHandler(false), false);
        });
  }
};

void BM_BoardSceneFrameMidDragWithReveal(benchmark::State& state) {
  BootedTitle booted;
  Engyn::HeadlessHost& host = booted.game->Host();
  Engyn::Ref<BoardSceneController> screen = booted.Push(booted.SevenBySevenLevel());
  booted.driver->WaitForWheel(*screen);
  auto board = screen->BaseBoardController();
  auto selector = screen->BoardArea.LetterSelector;
  const auto& words = board->Model().Level()->Words();
  // A word found: its letters fly for the next frames.
  board->Reveal.ValidateWords({words.front().Word}, true);
  host.StepFrames(2);
  // A finger down on the first letter, wavering between the second and third.
  const Engyn::Vector2 a = FirstLevelDriver::PointOf(selector->LetterBoxes[0]->GetSceneObject());
  const Engyn::Vector2 b = FirstLevelDriver::PointOf(selector->LetterBoxes[1]->GetSceneObject());
  host.Input().Down(0, a);
  host.Step();
  host.Input().Move(0, b);
  host.Step();
  bool toggle = false;
  for (auto _ : state) {
    host.Input().Move(0, toggle ? a : b);
    toggle = !toggle;
    host.Step();
  }
  state.counters["tiles"] = static_cast<double>(board->Model().TileList().size());
  state.counters["letters"] = static_cast<double>(selector->LetterBoxes.size());
  host.Input().Up(0, b);
  host.Step();
}
BENCHMARK(BM_BoardSceneFrameMidDragWithReveal)->Unit(benchmark::kMillisecond);

// Frames 31 to 58 after a combo (0.52 s to 0.97 s: the message still scaling and fading, the
// points rising, then flying with their trail), 28 frames an iteration; with `combo` off the
// same frames of the idle board, the baseline.
void BoardFramesAfterCombo(benchmark::State& state, bool combo) {
  constexpr int kLead = 30;
  constexpr int kMeasured = 28;
  BootedTitle booted;
  Engyn::HeadlessHost& host = booted.game->Host();
  Engyn::Ref<BoardSceneController> screen = booted.Push(booted.SevenBySevenLevel());
  booted.driver->WaitForWheel(*screen);
  Engyn::Ref<ComboController> controller = screen->BoardArea.ComboController;
  if (!controller || !controller->Enabled()) {
    state.SkipWithError("combos are off on the level");
    return;
  }
  controller->ValidWords(1);
  int messages = 0, particles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (combo) controller->ValidWords(1);
    host.StepFrames(kLead);
    state.ResumeTiming();
    host.StepFrames(kMeasured);
    state.PauseTiming();
    particles = static_cast<int>(controller->AnimatingParticles().size());
    messages =
        static_cast<int>(screen->GetSceneObject().GetComponentsInChildren<ComboMessagesController>().size());
    // Every flight landed before the next round.
    host.StepFrames(120);
    state.ResumeTiming();
  }
  state.counters["frames"] = kMeasured;
  state.counters["particles"] = particles;
  state.counters["messages"] = messages;
}
void BM_BoardSceneFramesWithCombo(benchmark::State& state) {
  BoardFramesAfterCombo(state, true);
}
void BM_BoardSceneFramesWithoutCombo(benchmark::State& state) {
  BoardFramesAfterCombo(state, false);
}
BENCHMARK(BM_BoardSceneFramesWithCombo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardSceneFramesWithoutCombo)->Unit(benchmark::kMillisecond);

void BM_BoardScenePushWithFirstFrame(benchmark::State& state) {
  BootedTitle booted;
  Engyn::HeadlessHost& host = booted.game->Host();
  const int32_t level = booted.SevenBySevenLevel();
  auto stack = Services::Resolve<UIStackController>();
  for (auto _ : state) {
    Engyn::Ref<BoardSceneController> screen = booted.Push(level);
    host.Step();
    benchmark::DoNotOptimize(screen->BaseBoardController().get());
    state.PauseTiming();
    stack->PopImmediate();
    screen = {};
    host.StepFrames(3);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoardScenePushWithFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
