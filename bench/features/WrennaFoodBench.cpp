// The cat's food put on a new 100-cell board while the event runs: the gate, the free tiles, the
// seeded picks and the items made through the board's model, once per board start.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/board/TileState.hpp"
#include "game/features/WrennaFeature.hpp"
#include "game/features/WrennaFeatureComponents.hpp"
#include "game/installers/WrennaFeatureInstaller.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;

namespace {

// The screen's item stand-in: one scene component per item, as the board makes them.
class Item : public Engyn::Behaviour, public ICollectible {
  // Only Behaviour is listed as a base for the engine's type record; ICollectible is inherited as
  // a plain C++ interface.
  ENGYN_TYPE(Item, (Engyn::Behaviour))
 public:
  // Does nothing, so an item told to disable itself leaves its object as it was, ready to be
  // handed out again from the pool.
  void Disable() override {}
  Engyn::Ref<TileState> GetTile() const override { return Tile; }
  // Written by the spawner in the benchmark each time the item is handed out, replacing the tile
  // of an earlier board.
  Engyn::Ref<TileState> Tile;
};

// Ten rows of ten letters.
std::shared_ptr<LevelModel> HundredCellLevel(int32_t level) {
  // The letter is 'a' + (r + c), from 'a' at the top left to 's' (9 + 9 = 18) at the bottom right,
  // so the modulo never wraps. No cell is written as a 0, so all 100 hold a letter.
  std::string board = "[";
  for (int r = 0; r < 10; ++r) {
    board += r ? ",[" : "[";
    for (int c = 0; c < 10; ++c)
      board += std::string(c ? "," : "") + "\"" + static_cast<char>('a' + (r + c) % 26) + "\"";
    board += "]";
  }
  auto data =
      JsonAttrParser().ParseString(R"({"data": {"letters": ["a"], "board": )" + board + "]}}")->AsDic();
  return std::make_shared<LevelModel>(*data, 0, level, nullptr, std::nullopt);
}

void BM_FoodOnAHundredCellBoard(benchmark::State& state) {
  Engyn::HeadlessHost host;
  // Falls inside the schedule configured below, 1767500000 to 1767700000, with 100,000 seconds to
  // spare on either side. Moving one without the other would leave the event not running and no
  // food to place.
  const int64_t now = 1767600000;
  auto clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + now * Engyn::Clock::TicksPerSecond);
  // The clock is global to the process, so the previous one is kept and put back at the end for
  // the benchmarks that follow.
  auto previous = Engyn::Clock::Set(clock);
  Utils::TimeUtils::SetOffset(Utils::TimeSpan(0));
  {
    // The inner block ends the life of the container, the feature, the models and the pool while
    // the fake clock is still set and the host still exists.
    Dependency::DependencyContainer container;
    auto events = std::make_shared<AppEvents::FakeAppEvents>();
    auto player = std::make_shared<PlayerModel>();
    PlayerInitData init;
    init.CampaignLanguage = "en";
    player->Init(std::move(init));
    player->SetHighestLevelNotCompleted(5);
    // The events and the player are bound as ready instances before the feature is resolved, so it
    // works with the same objects this function drives.
    container.Bind<AppEvents::IAppEvents>().ToInstance(events);
    container.Bind<PlayerModel>().ToInstance(player);
    container.Install(std::make_shared<WrennaFeatureInstaller>());
    container.Resolve<WrennaFeature>()->InitWithConfig(
        *ConfigParser::ParseGlobalJson(JsonAttrParser().ParseString(
            R"({"globals": {"enabled": true, "minimum_level": 0, "minimum_version": "", "replay_max_amount": 2,
            "food_board_percentage": 0.1, "food_board_min_amount": 2}, "milestones": [],
            "schedule": [{"settings": {"timestamps": {"start_timestamp": 1767500000, "end_timestamp": 1767700000}}}]})")));
    // The order matters: the configuration is in place first, then the game reports itself loaded,
    // and then the schedule manager is updated so that it can find the running row before tiles
    // are modified.
    events->TriggerGameWasLoaded();
    container.Resolve<FeatureScheduleManager<WrennaFeature>>()->Update();
    auto modifier = container.Resolve<ITilesModifier>();
    auto level = HundredCellLevel(5);
    BoardModel model;
    // Made once, so the figure is the placement's: the screen makes the items' objects itself.
    std::vector<Engyn::Ref<Engyn::SceneObject>> pool;
    // One item per cell, so even a board with food on each tile would not hand out the same item
    // twice.
    for (int i = 0; i < 100; ++i) pool.push_back(Engyn::Build("food").Add<Item>().Spawn());
    size_t used = 0;
    // The spawner holds pool and used by reference, so it may be called only while both are alive,
    // which the loop below keeps to. It points the next item at its tile and returns it as the
    // collectible.
    model.SetCollectibleSpawner(
        [&pool, &used](const std::shared_ptr<BaseCollectibleModel>&, const Engyn::Ref<TileState>& tile) {
          Item* item = pool[used++ % pool.size()]->GetComponent<Item>().Get();
          item->Tile = tile;
          return Engyn::Ref<ICollectible>(item);
        });
    int64_t placed = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // A new board each time, built untimed: the tiles of the last iteration already carry food
      // and would no longer count as free. Resetting used starts the pool again from its first
      // item.
      model.SetBoard(BoardModel::BuildPlainBoard(*level), level);
      used = 0;
      state.ResumeTiming();
      modifier->ModifyTiles(model.TileList(), static_cast<int32_t>(model.TileList().size()),
                            BoardModel::GameType::SAGA_MAP, *level, &model);
      // Reset per iteration, so the reported figure is the food on the last board and not a sum
      // over all of them. Null entries in the tile list are skipped.
      placed = 0;
      for (const auto& tile : model.TileList()) placed += tile && tile->HasCollectible() ? 1 : 0;
    }
    state.counters["food_items"] = static_cast<double>(placed);
  }
  Engyn::Clock::Set(previous);
}
BENCHMARK(BM_FoodOnAHundredCellBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
