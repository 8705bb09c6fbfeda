/*
 * Filters a map's cells by release time and by how many levels exist, and picks the soonest one
 * still to come. The overloads that start from a level manager reduce it to a level count and pass
 * that on, so a single loop decides for all of them. No result is kept: each call reads the clock
 * again, and a cell can move from unreleased to released between two calls.
 */
#include "game/map/ContentReleaseManager.hpp"

#include "framework/utils/TimeUtils.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/RootServices.hpp"

namespace {

// A missing manager or collection counts as 0 levels, which leaves out each cell starting at level
// 1 or later.
int32_t LevelCount(const LevelManager* levelManager) {
  return levelManager && levelManager->Levels() ? levelManager->Levels()->GetNumOfLevels() : 0;
}

}  // namespace

std::vector<ContentReleaseManager::CellPtr> ContentReleaseManager::GetAllMapContent(
    const LevelManager* levelManager, const MapModel& mapModel, TypeContent type) {
  return GetAllMapContent(LevelCount(levelManager), mapModel, type);
}

std::vector<ContentReleaseManager::CellPtr> ContentReleaseManager::GetAllMapContent(int32_t levelCount,
                                                                                    const MapModel& mapModel,
                                                                                    TypeContent type) {
  std::vector<CellPtr> taken;
  // Read once before the loop, so one pass judges all its cells against the same moment.
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  for (const CellPtr& cell : mapModel.Data()) {
    if (!cell) continue;
    // A cell whose first level the content does not hold is left out.
    if (cell->CellExternalData().StartingLevel() > levelCount) continue;
    // The release second itself counts as released: a date of 100 is released at 100 but not at
    // 99.
    const bool released = now >= cell->ReleaseDateTimestamp();
    if (type == TypeContent::ALL || (type == TypeContent::RELEASED && released) ||
        (type == TypeContent::NOT_RELEASED && !released))
      taken.push_back(cell);
  }
  return taken;
}

ContentReleaseManager::CellPtr ContentReleaseManager::GetNextMapToRelease(const MapModel& mapModel) {
  // Looked up: a static helper of the map's data, whose callers hold no level manager.
  return GetNextMapToRelease(mapModel, LevelCount(RootServices::TryResolve<LevelManager>().get()));
}

ContentReleaseManager::CellPtr ContentReleaseManager::GetNextMapToRelease(const MapModel& mapModel,
                                                                          int32_t levelCount) {
  CellPtr next;
  // The strict comparison keeps the first cell on a tie: with dates 50, 30 and 30 the second cell
  // wins.
  for (const CellPtr& cell : GetAllMapContent(levelCount, mapModel, TypeContent::NOT_RELEASED))
    if (!next || cell->ReleaseDateTimestamp() < next->ReleaseDateTimestamp()) next = cell;
  return next;
}

void ContentReleaseManager::DoWithNextRelease(const MapModel& mapModel,
                                              const std::function<void(const CellPtr&)>& action) {
  if (CellPtr next = GetNextMapToRelease(mapModel); next && action) action(next);
}
