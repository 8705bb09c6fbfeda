/*
 * Holds one map cell's data, loads its path on demand and builds the cell that closes the map. A
 * cell gets either a ready path or a source from which the first PathData() call loads it. Names
 * are stored as keys and looked up on every read, so they follow the current localisation.
 */
#include "game/map/MapCellData.hpp"

#include <algorithm>
#include <limits>

#include "framework/locale/ILocalizationManager.hpp"
#include "game/map/MapModelLoader.hpp"

MapCellData::MapCellData(std::shared_ptr<Lanternfold::Locale::ILocalizationManager> localization,
                         std::string worldMapNodeName, std::string nodeImage,
                         std::string backgroundImageUnlockedPath, std::string backgroundParticles,
                         ::PathData pathData, int32_t totalLevels, std::string nameTid,
                         std::string countryNameTid, int64_t releaseDateTimestamp)
    : _localization(std::move(localization)),
      _worldMapNodeName(std::move(worldMapNodeName)),
      _nodeImage(std::move(nodeImage)),
      _backgroundImageUnlockedPath(std::move(backgroundImageUnlockedPath)),
      _backgroundParticles(std::move(backgroundParticles)),
      _pathData(std::move(pathData)),
      _totalLevels(totalLevels),
      _nameTid(std::move(nameTid)),
      _countryNameTid(std::move(countryNameTid)),
      _releaseDateTimestamp(releaseDateTimestamp) {}

// Delegates with an empty path and then keeps the source, whose presence marks the path as not
// loaded yet.
MapCellData::MapCellData(std::shared_ptr<Lanternfold::Locale::ILocalizationManager> localization,
                         std::string worldMapNodeName, std::string nodeImage,
                         std::string backgroundImageUnlockedPath, std::string backgroundParticles,
                         PathSource pathSource, int32_t totalLevels, std::string nameTid,
                         std::string countryNameTid, int64_t releaseDateTimestamp)
    : MapCellData(std::move(localization), std::move(worldMapNodeName), std::move(nodeImage),
                  std::move(backgroundImageUnlockedPath), std::move(backgroundParticles), ::PathData(),
                  totalLevels, std::move(nameTid), std::move(countryNameTid), releaseDateTimestamp) {
  _pathSource = std::move(pathSource);
}

const ::PathData& MapCellData::PathData() const {
  // The source is dropped after loading, so later calls return the stored path without reading the
  // asset again.
  if (_pathSource) {
    _pathData = MapModelLoader::LoadPathData(_pathSource->id, _pathSource->levelImages);
    _pathSource.reset();
  }
  return _pathData;
}

std::string MapCellData::Localized(const std::string& key) const {
  if (!_localization || !_localization->GetLocalization()) return key;
  return _localization->GetLocalization()->Get(key);
}

std::string MapCellData::Name() const {
  return Localized(_nameTid);
}

std::string MapCellData::CountryName() const {
  return Localized(_countryNameTid);
}

bool MapCellData::IsComingSoon() const {
  // Goes through PathData(), so asking this of a cell with a pending source loads its path.
  const ::PathData& path = PathData();
  return std::any_of(path.begin(), path.end(), [](const PathData::PointPtr& point) {
    return point && point->type == PathPointData::PointType::ComingSoon;
  });
}

std::shared_ptr<MapCellData> MapCellData::CreateComingSoonCell(const std::shared_ptr<MapCellData>& previous) {
  if (!previous) return nullptr;
  const ExternalData& links = previous->CellExternalData();
  // The level after the previous cell's last: a start of 41 with 20 levels gives 61. The sum is
  // made in 64 bits, and a negative total counts as 0.
  const int64_t start = int64_t{links.StartingLevel()} + std::max(previous->TotalLevels(), 0);
  // The country name passed as a key is already localised text; when looked up again it has no
  // entry and reads as itself, so it won't follow a later language change. The end path is loaded
  // at once, not on first use.
  auto cell = std::make_shared<MapCellData>(
      previous->_localization, previous->_worldMapNodeName, previous->_nodeImage,
      previous->_backgroundImageUnlockedPath, previous->_backgroundParticles,
      MapModelLoader::LoadPathData(kEndPathId, {std::string()}), previous->_totalLevels, kComingSoonTid,
      previous->CountryName(), previous->_releaseDateTimestamp);
  // Links back to the previous cell weakly and has no next cell. The previous cell isn't changed,
  // so linking it forward to this one is up to the caller.
  cell->SetExternalData(
      ExternalData(static_cast<int32_t>(std::min<int64_t>(start, std::numeric_limits<int32_t>::max())),
                   previous, nullptr));
  return cell;
}
