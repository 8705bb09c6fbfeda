#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/map/MapCellData.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapModel.hpp"

namespace Lanternfold::Locale {
class ILocalizationManager;
}

// Builds map models from the map's configuration and the path assets "MapCells/<id>".
// Stateless; the steps are public for the campaign's coming-soon cell and for tools.
class MapModelLoader {
 public:
  static constexpr const char* kPathFolder = "MapCells/";

  // A new model of the configured cells, linked; no configuration gives a model without cells.
  static std::shared_ptr<MapModel> LoadMapData(const std::shared_ptr<MapConfig>& mapConfig,
                                               std::shared_ptr<::LevelProvider> levelProvider);
  // One cell per row, in order, each with the localisation service (the bound one by default).
  // A row whose total is not positive holds no level; it is logged.
  static std::vector<std::shared_ptr<MapCellData>> LoadCellsData(const MapConfig& mapConfig);
  static std::vector<std::shared_ptr<MapCellData>> LoadCellsData(
      const MapConfig& mapConfig,
      const std::shared_ptr<Lanternfold::Locale::ILocalizationManager>& localization);
  // Links the cells in order: each starts after the levels of the cells before it (from 1).
  static void UpdateMapCellExternalData(const std::vector<std::shared_ptr<MapCellData>>& cells);
  static std::shared_ptr<MapCellData> CreateNewMapCellData(
      const MapConfig::MapCellConfig& row,
      const std::shared_ptr<Lanternfold::Locale::ILocalizationManager>& localization);
  // A fresh copy of the asset "MapCells/<id>" (id trimmed), its level points given the images
  // in order, the last image serving every further one. An id that names no asset or could
  // leave the folder gives an empty path, logged.
  static PathData LoadPathData(std::string_view id, const std::vector<std::string>& levelImages);

  // The id without white space at either end, as the assets are looked up.
  static std::string_view TrimPathId(std::string_view id);
  // Whether a path id may be joined into a resource path: no separators, "..", or control
  // characters.
  static bool IsSafePathId(std::string_view id);
};
