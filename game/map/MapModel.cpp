/*
 * Answers questions about campaign levels from the list of map cells. Most lookups first find the
 * cell whose level range holds the level, then count the level points along its path from the
 * cell's starting level. Location queries instead follow the links between cells, so both the
 * starting levels and the links must be set before these methods are used.
 */
#include "game/map/MapModel.hpp"

#include <algorithm>
#include <limits>

#include "framework/utils/TimeUtils.hpp"

namespace {

// The cell's levels as a half-open range, in 64 bits so no total can overflow it.
bool Holds(const MapCellData& cell, int32_t level) {
  const int64_t start = cell.CellExternalData().StartingLevel();
  // A cell starting at 21 with 20 levels holds 21 to 40, not 41; one with a total of 0 or less
  // holds nothing.
  return level >= start && level < start + std::max(cell.TotalLevels(), 0);
}

int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

MapModel::CellPtr MapModel::GetCellData(int32_t index) const {
  return index >= 0 && index < TotalCells() ? _data[static_cast<size_t>(index)] : nullptr;
}

const MapCellData::ExternalData* MapModel::GetCellExternalData(int32_t index) const {
  // Uses a raw pointer to avoid a shared copy; the result is valid just as long as the cell lives.
  const MapCellData* cell =
      index >= 0 && index < TotalCells() ? _data[static_cast<size_t>(index)].get() : nullptr;
  return cell ? &cell->CellExternalData() : nullptr;
}

int32_t MapModel::GetCellDataIndexForLevel(int32_t level) const {
  // Scans in list order, skipping empty entries, so the first match wins if ranges overlap.
  for (size_t i = 0; i < _data.size(); ++i)
    if (_data[i] && Holds(*_data[i], level)) return static_cast<int32_t>(i);
  return kInvalidWorldIndex;
}

MapModel::CellPtr MapModel::GetCellDataForLevel(int32_t level) const {
  const int32_t index = GetCellDataIndexForLevel(level);
  if (index != kInvalidWorldIndex) return _data[static_cast<size_t>(index)];
  // A level outside every cell gets the first cell, unlike the index lookup, which reports it as
  // invalid.
  return _data.empty() ? nullptr : _data.front();
}

PathData::PointPtr MapModel::GetPathPointDataForLevel(int32_t level) const {
  const int32_t index = GetCellDataIndexForLevel(level);
  if (index == kInvalidWorldIndex) return nullptr;
  const MapCellData& cell = *_data[static_cast<size_t>(index)];
  // Levels aren't stored on the points but counted: with a start of 21, level 23 is the third
  // level point. If the path has fewer level points than the cell's total, the search ends in
  // null.
  int64_t counter = cell.CellExternalData().StartingLevel();
  for (const auto& point : cell.PathData()) {
    if (!point || point->type != PathPointData::PointType::Level) continue;
    if (counter == level) return point;
    ++counter;
  }
  return nullptr;
}

bool MapModel::IsFirstLevelOfWorld(int32_t level) const {
  const int32_t index = GetCellDataIndexForLevel(level);
  if (index == kInvalidWorldIndex) return false;
  const MapCellData& cell = *_data[static_cast<size_t>(index)];
  using Type = PathPointData::PointType;
  int64_t counter = cell.CellExternalData().StartingLevel();
  // Set by a world point and used up by the next level point. For the points World, Level, Level
  // from 21, level 21 is a first level and 22 isn't. The flag starts anew in each cell, so a world
  // point at a path's end doesn't reach into the next cell.
  bool afterWorld = false;
  for (const auto& point : cell.PathData()) {
    if (!point) continue;
    switch (point->type) {
      case Type::World:
        afterWorld = true;
        break;
      case Type::ComingSoon:
        afterWorld = false;
        break;
      case Type::Level:
        if (afterWorld && counter == level) return true;
        afterWorld = false;
        ++counter;
        break;
      // Other point types keep the flag, so they may stand between a world point and its first
      // level.
      default:
        break;
    }
  }
  return false;
}

bool MapModel::IsLevelUnlocked(int32_t level) const {
  const int32_t index = GetCellDataIndexForLevel(level);
  if (index == kInvalidWorldIndex) return false;
  // Depends on the release date alone; the player's progress plays no part.
  return Lanternfold::Utils::TimeUtils::Timestamp() >=
         _data[static_cast<size_t>(index)]->ReleaseDateTimestamp();
}

int32_t MapModel::TotalLevelsAndStartingLevelForLocation(int32_t mapIndex, int32_t& startingLevel) const {
  startingLevel = 0;
  CellPtr first = GetCellData(mapIndex);
  if (!first) return 0;
  // The reference outlives the change of `first` below, because the list still holds the cell it
  // came from.
  const std::string& location = first->WorldMapNodeName();
  // Walks back to the location's first cell, so any of its cells gives the same answer: with two
  // linked cells of 20 levels starting at 1 and 21, either index gives start 1 and total 40.
  for (CellPtr prev = first->CellExternalData().PrevCellData(); prev && prev->WorldMapNodeName() == location;
       prev = prev->CellExternalData().PrevCellData())
    first = prev;
  startingLevel = first->CellExternalData().StartingLevel();
  int64_t total = std::max(first->TotalLevels(), 0);
  // Stops at the first cell with another location id, so a later stretch with the same id isn't
  // counted.
  for (const MapCellData* next = first->CellExternalData().NextCellData().get();
       next && next->WorldMapNodeName() == location; next = next->CellExternalData().NextCellData().get())
    total += std::max(next->TotalLevels(), 0);
  return Saturated(total);
}

bool MapModel::IsLocationUnlocked(const MapCellData& cell) const {
  // Compares addresses, so a copy of a cell, or one outside this model, counts as locked.
  auto it = std::find_if(_data.begin(), _data.end(), [&cell](const CellPtr& c) { return c.get() == &cell; });
  if (it == _data.end()) return false;
  int32_t startingLevel = 0;
  TotalLevelsAndStartingLevelForLocation(static_cast<int32_t>(it - _data.begin()), startingLevel);
  // The location opens as a whole once the player's next level reaches its first level; without a
  // level provider it stays locked.
  return _levelProvider && _levelProvider->NextLevel() >= startingLevel;
}
