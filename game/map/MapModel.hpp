#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/map/MapCellData.hpp"
#include "game/modes/LevelProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The saga map as every map screen, board and level provider asks it: its cells in
// configuration order and the level provider it was built with. Level numbers are campaign
// level numbers, from 1; a level in no cell answers -1, none or false.
class MapModel : public Engyn::Object {
 public:
  using CellPtr = std::shared_ptr<MapCellData>;
  static constexpr int32_t kInvalidWorldIndex = -1;

  MapModel(std::vector<CellPtr> data, std::shared_ptr<::LevelProvider> levelProvider)
      : _data(std::move(data)), _levelProvider(std::move(levelProvider)) {}

  const std::vector<CellPtr>& Data() const { return _data; }
  const std::shared_ptr<::LevelProvider>& LevelProvider() const { return _levelProvider; }

  int32_t TotalCells() const { return static_cast<int32_t>(_data.size()); }
  // None outside the cells.
  CellPtr GetCellData(int32_t index) const;
  const MapCellData::ExternalData* GetCellExternalData(int32_t index) const;

  // The first cell whose levels hold `level`; kInvalidWorldIndex when none does.
  int32_t GetCellDataIndexForLevel(int32_t level) const;
  // That cell; cell 0 when the level is in no cell, none when there are no cells.
  CellPtr GetCellDataForLevel(int32_t level) const;
  // The level point of `level` on its cell's path; none when the level is in no cell or the
  // path has fewer level points.
  PathData::PointPtr GetPathPointDataForLevel(int32_t level) const;
  // Whether `level` is the first level after a world point of its cell's path.
  bool IsFirstLevelOfWorld(int32_t level) const;
  // Whether the cell of `level` is released at the current server second.
  bool IsLevelUnlocked(int32_t level) const;

  // The number of levels of the location (the run of neighbouring cells with the same location
  // id) around cell `mapIndex`, and its first level. 0 and 0 outside the cells.
  int32_t TotalLevelsAndStartingLevelForLocation(int32_t mapIndex, int32_t& startingLevel) const;
  // Whether the level provider's next level has reached the location of `cell` (a cell of
  // Data; any other answers false).
  bool IsLocationUnlocked(const MapCellData& cell) const;

 private:
  std::vector<CellPtr> _data;
  std::shared_ptr<::LevelProvider> _levelProvider;
};
