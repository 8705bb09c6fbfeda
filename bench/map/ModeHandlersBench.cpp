// The campaign's bundle made at a level launch (over a services root with the shipped game model,
// its levels and map), the random order of a long infinite-content range, and a chapter's rewarding
// levels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/map/BenchHost.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Hands the container the objects that Root has already built. All three fields must be set before
// the install, because InstallBindings dereferences Game to reach its player.
class BenchInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(BenchInstaller, (Lanternfold::Dependency::Installer))
 public:
  std::shared_ptr<GameModel> Game;
  std::shared_ptr<LevelManager> Levels;
  std::shared_ptr<MapModel> Map;
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    c.Install(std::make_shared<GameModelDefaultsInstaller>());
    c.Bind<GameModel>().ToInstance(Game);
    // The player comes from the bound game itself, so a resolved GameModel and a resolved
    // PlayerModel belong together.
    c.Bind<PlayerModel>().ToInstance(Game->Player());
    c.Bind<LevelManager>().ToInstance(Levels);
    c.Bind<MapModel>().ToInstance(Map);
  }
};

// Levels 1 to `count`, every fifth with a reward.
std::shared_ptr<LevelManager> Levels(int32_t count) {
  // The table is keyed by level number as a string. A comma goes before each entry except the
  // first, so a count of 0 still gives a valid empty object. Entry 5 starts with
  // "5":{"level_id":5,"reward":{"gold":5}, while entry 4 goes straight from its id to its data.
  std::string tab = "{";
  for (int32_t n = 1; n <= count; ++n)
    tab += (n > 1 ? "," : "") + std::string("\"") + std::to_string(n) + R"(":{"level_id":)" +
           std::to_string(n) + (n % 5 == 0 ? R"(,"reward":{"gold":5})" : "") +
           R"(,"data":{"letters":["c","a","t"],"board":[["c","a","t"]]}})";
  tab += "}";
  auto manager = std::make_shared<LevelManager>();
  // The parsed document is a temporary that lives until this statement ends, which is long enough
  // for the call.
  manager->HandleTab(LevelManager::LevelType::STANDARD, *JsonAttrParser().ParseString(tab)->AsDic());
  return manager;
}

// Setup for the launch benchmark. The steps depend on each other: the map needs the parsed game,
// and the installer needs the game, levels and map before it is installed.
struct Root {
  Root() {
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    const std::string text =
        Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
    auto game = std::make_shared<GameModel>();
    // Only the "config" member of the document goes to the model, not the whole document.
    game->Parse(JsonAttrParser().ParseString(text)->AsDic()->Get("config"));
    auto installer = Engyn::ScriptableObject::Create<BenchInstaller>();
    installer->Game = game;
    installer->Levels = Levels(20);
    // MapConfig is read from the game parsed above, so this cannot move before Parse.
    installer->Map =
        MapModelLoader::LoadMapData(game->MapConfig(), std::make_shared<StandardLevelProvider>());
    Lanternfold::Dependency::Services::Instance()->Install(
        Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
    // One host step during setup keeps work left over for the next step out of the first timed
    // iteration.
    Host.Step();
  }
  // Member initializers run before the constructor body, so the host exists before the first line
  // of Root(), although it is declared below it.
  Engyn::HeadlessHost& Host = BenchHost();
};

// Target: at most 20 µs (it runs at every level launch).
void BM_CreateEventHandler(benchmark::State& state) {
  // The library may call this function several times while it settles on an iteration count. The
  // static makes the setup run once, outside the timed loop, and keeps the services from being
  // installed again.
  static Root root;
  for (auto _ : state) {
    auto bundle = StandardMapViewEventHandleFactory::CreateEventHandler(false);
    benchmark::DoNotOptimize(bundle);
  }
}
BENCHMARK(BM_CreateEventHandler)->Unit(benchmark::kMicrosecond);

// Target: at most 1 ms.
void BM_RandomOrderOf10000Levels(benchmark::State& state) {
  for (auto _ : state) {
    auto order = InfiniteContentManager::BuildRandomOrder(1, 10000);
    benchmark::DoNotOptimize(order);
  }
}
BENCHMARK(BM_RandomOrderOf10000Levels)->Unit(benchmark::kMicrosecond);

// Target: at most 5 µs. A chapter of 20 levels, 4 of them rewarding, none obtained.
void BM_GetLevelsWithRewardsOfAChapter(benchmark::State& state) {
  // Called for its effect alone, so that the host is up before the provider and its models are
  // made.
  BenchHost();
  // The rewarding levels are 5, 10, 15 and 20, and the query below spans the whole table.
  StandardLevelProvider provider(std::make_shared<PlayerModel>(), Levels(20));
  for (auto _ : state) {
    auto levels = provider.GetLevelsWithRewards(1, 20);
    benchmark::DoNotOptimize(levels);
  }
}
// No unit is set, so the library reports nanoseconds: the 5 µs target reads as 5,000.
BENCHMARK(BM_GetLevelsWithRewardsOfAChapter);

}  // namespace
