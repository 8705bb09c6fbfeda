// The shipped map: building the model from the configuration (25 cells, each path copied from its
// asset), finding the cell of a level, and the release filter.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/map/BenchHost.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/map/ContentReleaseManager.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapDataTypes.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Reflection.hpp"

using namespace Lanternfold::Attributes;

namespace {

struct Shipped {
  Shipped() {
    static Engyn::TypeRegistry registry;
    RegisterMapDataTypes(registry);
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    const std::string text =
        Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
    AttrPtr<Attr> config = JsonAttrParser().ParseString(text)->AsDic()->Get("config");
    Config = std::make_shared<MapConfig>(*config->AsDic(), "map_v3", "map");
    Model = MapModelLoader::LoadMapData(Config, std::make_shared<StandardLevelProvider>());
  }
  Engyn::HeadlessHost& Host = BenchHost();
  std::shared_ptr<MapConfig> Config;
  std::shared_ptr<MapModel> Model;
};

Shipped& Map() {
  static Shipped shipped;
  return shipped;
}

// Target: at most 2 ms (the assets are loaded once; every load copies their points).
void BM_LoadMapData(benchmark::State& state) {
  Shipped& map = Map();
  for (auto _ : state) {
    auto model = MapModelLoader::LoadMapData(map.Config, std::make_shared<StandardLevelProvider>());
    benchmark::DoNotOptimize(model);
  }
}
BENCHMARK(BM_LoadMapData)->Unit(benchmark::kMicrosecond);

// Target: at most 100 ns. Levels spread over the map, one in no cell.
void BM_GetCellDataIndexForLevel(benchmark::State& state) {
  const MapModel& model = *Map().Model;
  int32_t level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.GetCellDataIndexForLevel(level));
    level = level >= 501 ? 1 : level + 37;
  }
}
BENCHMARK(BM_GetCellDataIndexForLevel);

// Target: at most 5 µs.
void BM_GetAllMapContentReleased(benchmark::State& state) {
  const MapModel& model = *Map().Model;
  for (auto _ : state) {
    auto cells =
        ContentReleaseManager::GetAllMapContent(500, model, ContentReleaseManager::TypeContent::RELEASED);
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_GetAllMapContentReleased);

}  // namespace
