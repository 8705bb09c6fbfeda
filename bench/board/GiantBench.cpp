// The giant board: the giant stage of the 20 x 20 fixture's level start (content size, padding to
// the viewport, the tiles and items placed in the scroll view, the zoom limits) on its generated
// board, alone and after the generation of the tiles, and one frame of an automatic pan, game side
// (the scroll view's own frame not counted).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/modes/giant/GiantGameModeManager.hpp"
#include "game/modes/giant/ui/GiantViewController.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using namespace BoardFixtures;

struct GiantBoard {
  ShippedBoard f{1000.f, 640.f};
  std::shared_ptr<LevelModel> level;
  std::shared_ptr<GiantGameModeManager> mode;

  GiantBoard() {
    auto data = Lanternfold::Attributes::JsonAttrParser()
                    .ParseString(Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_TEST_DATA_DIR) +
                                                                         "/giant-level.json"))
                    ->AsDic();
    level = std::make_shared<LevelModel>(*data, 0, 1, nullptr, LevelType::GIANT);
    Engyn::Ref<Engyn::SceneObject> panel =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("Board/GiantPanel"));
    f.config->GiantPanelController = panel->GetComponent<GiantPanelController>();
    f.board->Model().SetLevel(level);
    mode = std::make_shared<GiantGameModeManager>(f.board->Model(), [this](GiantGameModeManager& m) {
      return std::make_unique<GiantViewController>(m, *f.board);
    });
    f.Generate(level, mode);
  }
  GiantViewController& View() { return dynamic_cast<GiantViewController&>(mode->View()); }
};

void BM_GiantInitialization(benchmark::State& state) {
  GiantBoard giant;
  for (auto _ : state) giant.View().Initialize();
  state.counters["tiles"] = static_cast<double>(giant.f.board->Model().TileList().size());
}
BENCHMARK(BM_GiantInitialization)->Unit(benchmark::kMillisecond);

// The generation of the level's tiles in the tile parent, then the giant stage.
void BM_GiantGenerationAndInitialization(benchmark::State& state) {
  GiantBoard giant;
  for (auto _ : state) {
    state.PauseTiming();
    giant.f.board->Reset();
    giant.f.host.Step();
    state.ResumeTiming();
    giant.f.board->Tiles.BoardGenerator().GenerateBoard();
    giant.View().Initialize();
  }
  state.counters["tiles"] = static_cast<double>(giant.f.board->Model().TileList().size());
}
BENCHMARK(BM_GiantGenerationAndInitialization)->Unit(benchmark::kMillisecond);

void BM_GiantPanFrame(benchmark::State& state) {
  GiantBoard giant;
  giant.View().Initialize();
  // The content still at full size: the right edge's word lies outside the view.
  const WordData* word = giant.level->GetWord("sac");
  for (auto _ : state) {
    if (!giant.View().Pan()) {
      state.PauseTiming();
      giant.f.config->GiantPanelController->GiantScrollRect->SetNormalizedPosition({0.f, 0.5f});
      giant.View().InitiatePauseBeforeTileTravelAnimation(*word);
      state.ResumeTiming();
    }
    giant.View().Update(1.f / 600.f);
  }
}
BENCHMARK(BM_GiantPanFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
