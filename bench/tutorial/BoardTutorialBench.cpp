// The board's tutorials: the twelve triggers asked after a validated word (none starting, each
// condition that can run reached: a bonus word while the jar is full, a bomb on a revealed tile),
// goal at most 20 us; and the frames of a shipped board with the hint step running (its arrow
// moving, the hint button lifted), goal at most 2 ms CPU at the worst frame.
#include <benchmark/benchmark.h>

#include "bench/FrameStats.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/tutorials/tests/BoardTutorialsSupport.hpp"
#include "game/tutorials/ui/BonusWordTutorial.hpp"
#include "game/tutorials/ui/CoinsWordTutorial.hpp"
#include "game/tutorials/ui/DailyPuzzleTutorial.hpp"
#include "game/tutorials/ui/SelectLetterTutorialStep.hpp"
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using namespace BoardTutorialsSupport;
// Shared by the measured run and the target table, so both use the same name.
constexpr const char* kArrowFrame = "board frame, hint step running";

// The world is built once and stays the same for each pass, which only works while no trigger
// starts a step; the check after the loop covers that.
void BM_WordEvaluationTwelveTriggers(benchmark::State& state) {
  World world;
  world.AddStep<BonusWordTutorial>("_bonusWordTutorial", "BonusWordTutorial");
  world.AddStep<DailyPuzzleTutorial>("_dailyPuzzleTutorial", "DailyPuzzleTutorial");
  world.AddStep<RecordingSpecialTile>("_specialTileTutorial", "SpecialTileTutorial");
  world.AddStep<RecordingStep>("_bombDissolveFailedTutorial", "BombFailedTutorial");
  world.AddStep<RecordingStep>("_firstLevelHandTutorial", "FirstHandTutorial");
  world.AddStep<SimpleArrowButtonClickTutorialStep>("_socialHelpTutorial", "HelpTutorial");
  world.AddStep<SimpleArrowButtonClickTutorialStep>("_shuffleTutorial", "ShuffleTutorial");
  world.AddStep<SimpleArrowButtonClickTutorialStep>("_hintBoosterTutorial", "HintTutorial");
  world.AddStep<SimpleArrowButtonClickTutorialStep>("_lightningBoosterTutorial", "LightningTutorial");
  world.AddStep<CoinsWordTutorial>("_coinsWordTutorial", "CoinsWordTutorial");
  world.AddStep<SelectLetterTutorialStep>("_selectHintTutorial", "SelectHintTutorial");
  world.Init();
  // The word reported in the loop uses the same letters as this board's single word, but its
  // result is passed in directly, so no validation is timed.
  world.StartLevel(2, {"Cat"});
  auto item = BoardFixtures::MakeItem(BaseCollectibleModel::CollectibleType::BOMB);
  Engyn::Ref<TileState> tile = world.board->Model().Board()[0][0];
  // The bomb is linked from the tile, from the item and from the model's list, so whichever way a
  // trigger looks it up, it finds the same bomb.
  tile->SetCollectible(item);
  item->SetTile(tile);
  world.board->Model().Collectibles().push_back(item);
  // Puts the bonus word count exactly at the amount that fills the jar, so the full-jar condition
  // is already met on the first pass.
  QPResourcesUtils::SetResource(*world.player, QPResourcesUtils::ResourceType::BONUS_WORD,
                                world.player->BonusWords.BonusWordsAmountToChange());
  for (auto _ : state) {
    world.manager->OnWordValidated(WordValidationResult::InBonus, true, "act");
    benchmark::DoNotOptimize(world.manager->IsTutorialRunning());
  }
  // A running step would change what later passes do, so the result is reported as an error and
  // not as a time.
  if (world.manager->IsTutorialRunning()) state.SkipWithError("a trigger started a step");
}
BENCHMARK(BM_WordEvaluationTwelveTriggers)->Unit(benchmark::kMicrosecond);

// Takes the hint step from the shipped scene, wires it to a button spawned here and measures whole
// host frames while it runs.
void BM_BoardFrameWithTheHintStep(benchmark::State& state) {
  BoardFixtures::ShippedBoard f(1000.f, 1100.f, true);
  f.Generate(BoardFixtures::ShippedCampaign()->GetLevel(7, 0));
  auto buttons = Engyn::Build("Buttons").Add<Engyn::RectTransform>().Spawn(&f.screen->GetTransform());
  auto hint = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("Board/HintPowerUpButton"),
                                 &buttons->GetTransform());
  hint->SetName("HintButton");
  auto shipped = Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene")
                     ->GetTransform()
                     .Find("Tutorials/HintTutorial");
  // Works on an instance, so the renaming and wiring below do not touch the loaded scene.
  auto copy = Engyn::Instantiate(Engyn::Ref<Engyn::SceneObject>(&shipped->GetSceneObject()),
                                 &f.screen->GetTransform());
  copy->SetName("HintTutorial");
  auto step = copy->GetComponent<SimpleArrowButtonClickTutorialStep>();
  // The step is pointed at the button spawned above before Init starts it.
  SetField(*step, "_button", hint.Owner());
  step->Init(f.board.get(), nullptr);
  // Half a second of frames passes before measuring, so the cost of starting the step is not
  // counted in the worst frame.
  f.host.StepFrames(30, 1.0 / 60);
  for (auto _ : state) {
    Bench::FrameRun run(kArrowFrame);
    // Each frame is measured on its own, because a mean over the 120 frames (two seconds of game
    // time) would hide a slow one.
    for (int i = 0; i < 120; ++i) run.Frame([&] { f.host.Step(1.0 / 60); });
  }
  // Without a moving arrow the frames would be those of a plain board, and the figure would look
  // better than it is.
  if (!step->ArrowAnimating()) state.SkipWithError("the arrow did not start");
}
// One iteration already holds 120 frames. Each repetition calls the function again with a new
// board, so ten give 1,200 measured frames.
BENCHMARK(BM_BoardFrameWithTheHintStep)->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);

void PrintTargets() {
  Bench::PrintFrameTargets({{kArrowFrame, {2.0, 2.0, 2.0, false}}});
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunWithTargets(argc, argv, PrintTargets);
}
