// The scripted board run in the booted game, headless: level 1 from the title's level button,
// traced word by word (each word's letters flying to their tiles), the hint button after the
// first word, and the level-complete popup's sequence to its next button. Every frame from the
// wheel taking input to the popup's next button is timed on the thread's CPU clock, with its
// allocations; the program prints the median, the 99th percentile and the longest frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "bench/FrameStats.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Mossglyphs::Testing::FirstLevelDriver;
const char* const kBoardScript = "board level 1 traced, a hint, the level-complete popup";

struct BootedGame : Mossglyphs::Testing::AppTest {
  void TestBody() override {}
  BootedGame() {
    if (!BootHeadlessUntilLoaded()) throw std::runtime_error("the game did not load");
  }
  Engyn::HeadlessHost& Host() { return game->Host(); }
};

void BM_BoardScriptedPlay(benchmark::State& state) {
  for (auto _ : state) {
    BootedGame game;
    Engyn::HeadlessHost& host = game.Host();
    FirstLevelDriver setup(host);
    Engyn::Ref<MainMenuController> title = setup.WaitForTitle();
    if (!title) throw std::runtime_error("no title");
    setup.TapPlay(*title);
    Engyn::Ref<BoardSceneController> screen = setup.WaitForBoard();
    if (!screen || !setup.WaitForWheel(*screen)) throw std::runtime_error("no board");
    std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();

    Bench::FrameRun run(kBoardScript);
    auto frame = [&run, &host] { run.Frame([&host] { host.Step(); }); };
    auto frames = [&frame](int n) {
      for (int i = 0; i < n; ++i) frame();
    };
    // The headless driver's input, every frame it steps timed.
    FirstLevelDriver driver(
        frame,
        [&](Engyn::Vector2 p) {
          host.Input().TapAt(p);
          frames(3);
        },
        [&](const std::vector<Engyn::Vector2>& path) {
          const int n = static_cast<int>(path.size()) * 4;
          host.Input().Drag(path, n);
          frames(n + 3);
        });
    const std::vector<WordData> words = board->Model().Level()->Words();
    for (size_t i = 0; i < words.size(); ++i) {
      if (!driver.TraceWord(*screen, words[i].Word)) throw std::runtime_error("a word is not on the wheel");
      if (!driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(words[i].Word); }, 300))
        throw std::runtime_error("a traced word was not found");
      if (i + 1 < words.size()) driver.WaitUntil([&] { return driver.WordShown(*board, words[i]); }, 300);
      if (i == 0) {
        const size_t shown = driver.ShownTiles(*board);
        driver.TapPath(FirstLevelDriver::PathOf(screen->PowerUps.HintPowerUpButton->GetSceneObject()));
        driver.WaitUntil([&] { return driver.ShownTiles(*board) > shown; }, 300);
      }
    }
    Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
    if (!popup) throw std::runtime_error("no level-complete popup");
    driver.WaitUntil(
        [&] { return popup->NextButton() && popup->NextButton()->GetSceneObject().ActiveInHierarchy(); },
        600);
    frames(10);
  }
}
BENCHMARK(BM_BoardScriptedPlay)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void PrintTargets() {
  Bench::PrintFrameTargets({{kBoardScript, {0.5, 2.0, 2.0, false}}});
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunWithTargets(argc, argv, PrintTargets);
}
