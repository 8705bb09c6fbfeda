// The tutorial overlay over the shipped map at level 2: the frame in which it spawns and the map's
// first tutorial's steps start (the darkened map, the arrow at the player's node, the text with its
// button), and the frames after it while it idles with its arrow following the node. Each run's
// frames are printed as their worst frame beside a 2 ms target.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench/FrameStats.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "game/map/tests/MapSceneSupport.hpp"
#include "game/tutorials/GlyphGroveTutorialManagerConfig.hpp"
#include "game/tutorials/ui/GUITutorialController.hpp"
#include "game/tutorials/ui/GameTutorialComponents.hpp"
#include "platform/engyn/scene/Camera.hpp"

namespace {

constexpr const char* kSpawn = "overlay spawn frame";
constexpr const char* kIdle = "idle overlay frame";

struct BenchScene : MapSceneTest::MapScene {
  BenchScene() : MapScene(2) {
    layers->SetCamera(scene->GetTransform().Find("Camera")->GetSceneObject().GetComponent<Engyn::Camera>());
    auto root = Engyn::SceneObject::Create("GUI_Root_Glyph_Grove(Clone)");
    root->AddComponent<Engyn::RectTransform>();
    Engyn::SceneObject::Create("TutorialRoot", root->GetTransform())->AddComponent<Engyn::RectTransform>();
  }
  void TestBody() override {}
};

std::shared_ptr<GlyphGroveTutorialManagerConfig> ShippedConfig() {
  std::ifstream file(std::string(MG_SOURCE_DIR) +
                     "/content/Resources/Tutorials/GlyphGroveTutorialManagerConfig.json");
  std::stringstream text;
  text << file.rdbuf();
  return ReadGlyphGroveTutorialManagerConfig(text.str(), AddTutorialUiTypes);
}

void BM_NodeMapTutorialOverlay(benchmark::State& state) {
  BenchScene scene;
  scene.host.StepFrames(30);
  const auto config = ShippedConfig();
  const auto& tutorial = *config->_tutorials[0];
  for (auto _ : state) {
    GUITutorialSpawner spawner;
    {
      Bench::FrameRun run(kSpawn);
      run.Frame([&] {
        spawner.OnTriggered(nullptr);
        for (const auto& step : tutorial._steps) step->Action()->Start();
        scene.host.Step();
      });
    }
    {
      Bench::FrameRun run(kIdle);
      for (int i = 0; i < 120; ++i) run.Frame([&] { scene.host.Step(); });
    }
    for (const auto& step : tutorial._steps) step->Action()->Reset();
    if (auto overlay = GUITutorialController::Instance()) overlay->DestroyGUITutorial();
    scene.host.Step();
  }
}
BENCHMARK(BM_NodeMapTutorialOverlay)->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);

void PrintTargets() {
  Bench::PrintFrameTargets({{kSpawn, {2.0, 2.0, 2.0, false}}, {kIdle, {2.0, 2.0, 2.0, false}}});
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunWithTargets(argc, argv, PrintTargets);
}
