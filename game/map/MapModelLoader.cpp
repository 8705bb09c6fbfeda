/*
 * Turns configuration rows into linked map cells, and a path id into a path of its own that
 * callers may change. LoadMapData first makes all the cells and only then links them, since a
 * cell's first level depends on the totals of the cells before it. A cell gets only its path id
 * and level images here; LoadPathData does the asset work separately. Bad input is logged and
 * answered with an empty result, so one faulty row or path does not stop the rest of the map from
 * loading.
 */
#include "game/map/MapModelLoader.hpp"

#include <algorithm>
#include <limits>

#include "framework/base/Log.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "game/map/MapPathData.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Text.hpp"

using Lanternfold::Base::Log;
using Lanternfold::Locale::ILocalizationManager;

namespace {

// Counts from 1 for the log: index 0 reads as "Map row 1".
std::string RowName(size_t index, const MapConfig::MapCellConfig& row) {
  return "Map row " + std::to_string(index + 1) + " (\"" + Engyn::LoggedText(row.PlaceName()) + "\")";
}

}  // namespace

std::shared_ptr<MapModel> MapModelLoader::LoadMapData(const std::shared_ptr<MapConfig>& mapConfig,
                                                      std::shared_ptr<::LevelProvider> levelProvider) {
  std::vector<std::shared_ptr<MapCellData>> cells;
  // A missing configuration leaves the list empty and so takes the same path as one without rows:
  // one log line, and still a model.
  if (mapConfig) cells = LoadCellsData(*mapConfig);
  if (cells.empty()) Log::e("The map has no cells");
  UpdateMapCellExternalData(cells);
  return std::make_shared<MapModel>(std::move(cells), std::move(levelProvider));
}

std::vector<std::shared_ptr<MapCellData>> MapModelLoader::LoadCellsData(const MapConfig& mapConfig) {
  // Looked up: the map is read by the game loader's static steps, which hold no services.
  return LoadCellsData(mapConfig, RootServices::TryResolve<ILocalizationManager>());
}

std::vector<std::shared_ptr<MapCellData>> MapModelLoader::LoadCellsData(
    const MapConfig& mapConfig, const std::shared_ptr<ILocalizationManager>& localization) {
  std::vector<std::shared_ptr<MapCellData>> cells;
  const auto rows = mapConfig.GetCells();
  cells.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    auto cell = CreateNewMapCellData(rows[i], localization);
    if (cell->TotalLevels() <= 0) {
      // Its range would overlap the next cells' or run backwards.
      Log::e(RowName(i, rows[i]) + ": \"total_levels\" " + std::to_string(cell->TotalLevels()) +
             " is not positive; the cell holds no level");
      // The cell stays in the list with no levels, so cell indices keep matching the configuration
      // rows.
      cell->SetTotalLevels(0);
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

// Totals of 20, 0 and 30 give first levels 1, 21 and 21: a cell without levels shares its start
// with the next one.
void MapModelLoader::UpdateMapCellExternalData(const std::vector<std::shared_ptr<MapCellData>>& cells) {
  // The sum is made in 64 bits and capped at the 32-bit maximum, so it cannot wrap and the cast
  // below loses nothing.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t start = 1;
  for (size_t i = 0; i < cells.size(); ++i) {
    // An empty entry adds no levels, but its neighbours still link to it as null.
    if (!cells[i]) continue;
    cells[i]->SetExternalData(MapCellData::ExternalData(static_cast<int32_t>(start),
                                                        i > 0 ? cells[i - 1] : nullptr,
                                                        i + 1 < cells.size() ? cells[i + 1] : nullptr));
    // A negative total counts as 0 here too, because this public step also takes cells that did
    // not come through LoadCellsData.
    start = std::min(start + std::max(cells[i]->TotalLevels(), 0), kMax);
  }
}

std::shared_ptr<MapCellData> MapModelLoader::CreateNewMapCellData(
    const MapConfig::MapCellConfig& row, const std::shared_ptr<ILocalizationManager>& localization) {
  return std::make_shared<MapCellData>(
      localization, row.MapName(), row.NodeImage(), row.BackgroundImage(), row.BackgroundParticles(),
      MapCellData::PathSource{row.Path(), row.LevelImages()}, row.TotalLevels(), row.PlaceName(),
      row.CountryName(), row.ReleaseDateTimestamp());
}

// The result is a view into the caller's text and must not outlive it. For "  a1 \n" the first
// kept index is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
std::string_view MapModelLoader::TrimPathId(std::string_view id) {
  constexpr std::string_view kWhite = " \t\n\v\f\r";
  const size_t first = id.find_first_not_of(kWhite);
  // Without this return, substr would throw for an id of white space only.
  if (first == std::string_view::npos) return {};
  return id.substr(first, id.find_last_not_of(kWhite) - first + 1);
}

bool MapModelLoader::IsSafePathId(std::string_view id) {
  if (id.find("..") != std::string_view::npos) return false;
  return std::none_of(id.begin(), id.end(), [](char c) {
    // Compared as unsigned, since bytes of non-ASCII text can be negative as char and would pass
    // for control characters.
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
  });
}

PathData MapModelLoader::LoadPathData(std::string_view id, const std::vector<std::string>& levelImages) {
  const std::string_view trimmed = TrimPathId(id);
  PathData path;
  Engyn::Ref<MapPathData> asset;
  if (!IsSafePathId(trimmed)) {
    Log::e("The map path id \"" + Engyn::LoggedText(id) + "\" cannot name an asset; the cell has no path");
    return path;
  }
  asset = Engyn::Resources::Load<MapPathData>(std::string(kPathFolder) + std::string(trimmed));
  if (!asset) {
    Log::e("No map path asset \"" + std::string(kPathFolder) + Engyn::LoggedText(trimmed) +
           "\"; the cell has no path");
    return path;
  }
  // The stored asset is shared by every load: work on a copy.
  path.Clone(asset->PathData());
  size_t index = 0;
  bool missingImages = false;
  // Clone has put an object in place of every null point, so each one can be dereferenced.
  for (const auto& point : path) {
    if (point->type != PathPointData::PointType::Level) continue;
    if (levelImages.empty()) {
      missingImages = true;
      point->levelBackground.clear();
      continue;
    }
    // Only level points use up an image. With images a and b, three level points get a, b and b.
    // The empty case is handled above, as size() - 1 would wrap there.
    point->levelBackground = levelImages[index];
    index = std::min(index + 1, levelImages.size() - 1);
  }
  if (missingImages)
    Log::e("The map path \"" + Engyn::LoggedText(trimmed) +
           "\" has level points but no level images; they get no background");
  return path;
}
