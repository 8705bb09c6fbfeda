// The guided first level: frames of the shipped level 1 on the shipped wheel with the shipped
// first-level step running (the darkening, the lifted wheel and tiles, the dotted guide and the
// hand moving along it, rewound and replayed as the player would), goal at most 2 ms CPU at the
// worst frame.
#include <benchmark/benchmark.h>

#include "bench/FrameStats.hpp"
#include "game/tutorials/tests/GuidedLevelSupport.hpp"
#include "game/tutorials/ui/FirstLevelTutorialStep.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

constexpr const char* kGuideFrame = "board frame, first-level guide and hand running";

void BM_BoardFrameWithTheFirstLevelGuide(benchmark::State& state) {
  GuidedLevelSupport::GuidedLevel f;
  auto shipped = Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene")
                     ->GetTransform()
                     .Find("Tutorials/FirstLevelTutorial");
  auto copy = Engyn::Instantiate(Engyn::Ref<Engyn::SceneObject>(&shipped->GetSceneObject()),
                                 &f.tutorials->GetTransform());
  auto step = copy->GetComponent<FirstLevelTutorialStep>();
  BoardTutorialsSupport::SetField(*step, "_letterSelector", f.selector.Owner());
  BoardTutorialsSupport::SetField(*f.manager, "_firstLevelHandTutorial", step.Owner());
  f.LoadLevel(BoardFixtures::ShippedCampaign()->GetLevel(1, 0));
  for (auto _ : state) {
    Bench::FrameRun run(kGuideFrame);
    // The hand's whole sequence (about 4.4 s), then a trace start and a wrong word replaying it.
    for (int i = 0; i < 300; ++i) run.Frame([&] { f.host.Step(1.0 / 60); });
    f.selector->OnInputStart().Raise();
    step->OnWordValidated(WordValidationResult::Invalid);
  }
  if (!step->Running() || step->Lines().empty()) state.SkipWithError("the guide did not run");
}
BENCHMARK(BM_BoardFrameWithTheFirstLevelGuide)->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);

void PrintTargets() {
  Bench::PrintFrameTargets({{kGuideFrame, {2.0, 2.0, 2.0, false}}});
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunWithTargets(argc, argv, PrintTargets);
}
