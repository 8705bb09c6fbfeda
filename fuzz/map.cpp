// The map's outside data: the input as the configuration document (the map's rows, whose path ids
// name shipped assets) and as a path asset file. Neither may crash, and the model's lookups stay
// inside its cells.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/map/ContentReleaseManager.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapDataTypes.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/map/MapPathData.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Feeds the same text to two readers: first as a path asset, whose points are cloned and counted,
// then as the configuration document, from which a MapConfig and a map model are built and handed
// to CheckModel. A failed asset read does not end the run, while JSON that does not parse or is
// not a dictionary does. Host runs before both, registering the map's data types and setting the
// resource root. That happens once per process and the host is never deleted, so its state carries
// over between inputs.
Engyn::HeadlessHost& Host() {
  static Engyn::HeadlessHost* host = [] {
    auto* h = new Engyn::HeadlessHost();
    static Engyn::TypeRegistry registry;
    RegisterMapDataTypes(registry);
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    return h;
  }();
  return *host;
}

void CheckModel(const MapModel& model, size_t rows) {
  FuzzCheck(static_cast<size_t>(model.TotalCells()) == rows, "a row gave no cell");
  // Starting at 1 makes the first cell begin at level 1 or later; equal starts pass, only a
  // decrease fails.
  int64_t previousStart = 1;
  for (int32_t i = 0; i < model.TotalCells(); ++i) {
    const auto cell = model.GetCellData(i);
    const int32_t start = cell->CellExternalData().StartingLevel();
    FuzzCheck(start >= previousStart, "the cells' starts run backwards");
    FuzzCheck(cell->TotalLevels() >= 0, "a cell holds a negative number of levels");
    previousStart = start;
    // The sum is taken in 64 bits and capped, so a start near the int32 limit cannot overflow.
    // Start 11 with 20 levels gives 30; a cell with no levels gives its own start.
    const int64_t last = std::min<int64_t>(int64_t{start} + std::max(cell->TotalLevels() - 1, 0),
                                           std::numeric_limits<int32_t>::max());
    for (int32_t level : {start, static_cast<int32_t>(last)}) {
      const int32_t index = model.GetCellDataIndexForLevel(level);
      FuzzCheck(index >= MapModel::kInvalidWorldIndex && index < model.TotalCells(),
                "an index outside the cells");
      // The results are dropped: these calls only have to return for both ends of the cell.
      model.GetPathPointDataForLevel(level);
      model.IsFirstLevelOfWorld(level);
      model.IsLevelUnlocked(level);
    }
    int32_t locationStart = 0;
    FuzzCheck(model.TotalLevelsAndStartingLevelForLocation(i, locationStart) >= 0,
              "a negative location total");
    model.IsLocationUnlocked(*cell);
  }
  // Even 0 and the int32 extremes must resolve to some cell; null is accepted only when the map
  // has none.
  for (int32_t level : {0, 1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    FuzzCheck((model.GetCellDataForLevel(level) != nullptr) == (model.TotalCells() > 0),
              "a level of a map with cells has no cell, or one without cells has one");
  }
  for (auto type : {ContentReleaseManager::TypeContent::ALL, ContentReleaseManager::TypeContent::RELEASED})
    ContentReleaseManager::GetAllMapContent(std::numeric_limits<int32_t>::max(), model, type);
  ContentReleaseManager::GetNextMapToRelease(model, 1000);
  // On an empty map the last index would be -1, so the count is checked first.
  if (model.TotalCells() > 0) MapCellData::CreateComingSoonCell(model.GetCellData(model.TotalCells() - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Host();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto asset = Engyn::RefCast<MapPathData>(Engyn::DataFiles::ReadAsset(text, "fuzz", "fuzz.asset.json"));
    if (asset) {
      PathData copy;
      copy.Clone(asset->PathData());
      FuzzCheck(copy.Count() == asset->PathData().Count(), "a copy lost points");
    }
  } catch (const Engyn::SerializationError&) {
  }
  AttrPtr<Attr> document;
  try {
    document = JsonAttrParser().ParseString(text);
  } catch (const Engyn::SerializationError&) {
    return 0;
  }
  if (!document || !document->IsDic()) return 0;
  auto config = std::make_shared<MapConfig>(*document->AsDic(), "map_v3", "map");
  auto model = MapModelLoader::LoadMapData(config, std::make_shared<StandardLevelProvider>());
  CheckModel(*model, config->GetCells().size());
  // The host is shared with later inputs, so what this one logged is dropped.
  Host().Log().Clear();
  return 0;
}
