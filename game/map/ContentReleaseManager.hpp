#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/map/MapModel.hpp"

class LevelManager;

// Which cells of a map are released at the current server second, bounded by the levels of
// the language's content. Stateless.
class ContentReleaseManager {
 public:
  enum class TypeContent : int32_t { ALL = 0, RELEASED = 1, NOT_RELEASED = 2 };
  using CellPtr = MapModel::CellPtr;

  // The cells of `type`, in model order, among those whose first level is in the level
  // manager's current collection (none without one).
  static std::vector<CellPtr> GetAllMapContent(const LevelManager* levelManager, const MapModel& mapModel,
                                               TypeContent type);
  // The same bounded by a level count (a map showing a collection of its own).
  static std::vector<CellPtr> GetAllMapContent(int32_t levelCount, const MapModel& mapModel,
                                               TypeContent type);

  // The unreleased cell that releases first (the earlier cell on equal dates), with the bound
  // level manager's content; none when there is none.
  static CellPtr GetNextMapToRelease(const MapModel& mapModel);
  static CellPtr GetNextMapToRelease(const MapModel& mapModel, int32_t levelCount);
  // Calls the action with that cell when there is one.
  static void DoWithNextRelease(const MapModel& mapModel, const std::function<void(const CellPtr&)>& action);
};
