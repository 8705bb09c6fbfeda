// A headless frame of a bomb level in play: three bombs flashing their badges (each with its miss
// effect) and a squirrel jumping from tile to tile, a costing word every 20 frames, on the shipped
// tiles and item templates, beside the head-up display scene of game/board-screens/tests/data.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/board-screens/ShippedContent.hpp"
#include "game/board-screens/ui/BombCollectible.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/SquirrelCollectible.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Engyn::Ref;
using Result = WordValidationResult;

void BM_BombLevelFrameWithFlashesAndAJump(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BenchContent::UseShippedContent();
  // The fixed seed gives every run the same sequence of random numbers, so that two runs can be
  // compared.
  Engyn::Random::InitState(3);
  const std::string file = std::string(MG_TEST_DATA_DIR) + "/HudScene.tpl.json";
  auto scene = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
  scene->GetTransform().Find("Canvas/Board")->GetSceneObject().SetActive(false);
  host.Step();

  auto config = std::make_shared<BoardConfigData>();
  auto board = std::make_shared<BoardFixtures::TestBoardOf<NormalBoardController>>();
  auto backBoard = Engyn::Build("BackBoard")
                       .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                         r.SetSizeDelta({1000.f, 900.f});
                       })
                       .Spawn(scene->GetTransform().Find("Canvas").Get());
  config->DefaultBackBoard = backBoard->GetComponent<Engyn::RectTransform>();
  config->TilePrefab = Engyn::Resources::Load<Tile>("Board/Tile");
  auto spawner = Engyn::Build("Collectibles")
                     .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                       // Anchors at opposite corners with no size of its own stretch the spawner
                       // over its whole parent, here 1000 by 900.
                       r.SetAnchorMin({0.f, 0.f});
                       r.SetAnchorMax({1.f, 1.f});
                       r.SetSizeDelta({0.f, 0.f});
                     })
                     .Add<CollectibleSpawner>()
                     .Spawn(&backBoard->GetTransform())
                     ->GetComponent<CollectibleSpawner>();
  auto screen = Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene");
  // The item templates come from the shipped board screen, which is loaded but not instantiated.
  // Passing true includes inactive children, and index 0 needs the screen to hold at least one
  // spawner.
  spawner->SetCollectibleTemplates(
      screen->GetComponentsInChildren<CollectibleSpawner>(true)[0]->CollectibleTemplates());
  spawner->SetBoard(board.get());
  config->CollectibleSpawner = spawner;
  board->SetConfig(config);

  // Empty strings are holes, which leaves 11 tiles, and positions are row first: [1,3] is the t in
  // the second row. Each bomb has 100000 tries, while the run sends only 31 words (one before the
  // loop, then 600 / 20 = 30), so no bomb runs out.
  auto level = BoardFixtures::LevelFromBoard(
      R"([["c","a","t","s"],["a","","","t"],["r","a","t","a"],["","","","r"]])", 1,
      R"("collectibles":[{"bomb":{"pos":[0,1],"tries":100000}},{"bomb":{"pos":[0,2],"tries":100000}},)"
      R"({"bomb":{"pos":[1,3],"tries":100000}},)"
      R"({"squirrel":{"pos":[2,1],"reward":{"type":"gold","amount":5}}}])");
  // The level goes to the model before the mode manager is built on that model, and level and
  // config both reach the generator before GenerateBoard.
  board->Model().SetLevel(level);
  board->Model().SetGameModeManager(std::make_shared<ClassicGameModeManager>(board->Model()));
  board->Tiles.BoardGenerator().SetLevel(level);
  board->Tiles.BoardGenerator().SetConfig(config);
  board->Tiles.BoardGenerator().GenerateBoard();
  // Done after generation, since siblings added later would come after the items and be drawn over
  // them.
  spawner->GetTransform().SetAsLastSibling();

  std::vector<Ref<CollectibleBehaviour>> items;
  for (const auto& item : board->Model().GetAllCollectibles(BaseCollectibleModel::CollectibleType::NONE))
    if (auto* behaviour = dynamic_cast<CollectibleBehaviour*>(item.Get())) items.emplace_back(behaviour);
  const std::string word = "tsar";
  auto costingWord = [&] {
    for (const auto& item : items) item->WordValidated(Result::Invalid, true, word);
  };
  Ref<SquirrelCollectible> squirrel;
  for (const auto& item : items)
    if (auto* s = dynamic_cast<SquirrelCollectible*>(item.Get())) squirrel = Ref<SquirrelCollectible>(s);
  // A first word and five frames go untimed, so the effects are already under way at the first
  // measured frame.
  costingWord();
  host.StepFrames(5);
  int frame = 0;
  int moves = 0;
  for (auto _ : state) {
    // The counter rises before the test, so words fall on frames 20, 40 and so on up to 600.
    if (++frame % 20 == 0) {
      state.PauseTiming();
      const Engyn::Vector2Int before = squirrel->GetTile()->BoardPosition();
      costingWord();
      // Adds 1 if the squirrel's tile changed during the call itself, so 30 words give at most 30
      // jumps; the animation plays in the timed frames that follow.
      moves += squirrel->GetTile()->BoardPosition() != before;
      state.ResumeTiming();
    }
    host.Step();
  }
  state.counters["items"] = static_cast<double>(items.size());
  state.counters["squirrel jumps"] = moves;
}
BENCHMARK(BM_BombLevelFrameWithFlashesAndAJump)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
