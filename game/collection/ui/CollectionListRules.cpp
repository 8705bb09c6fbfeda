/*
 * Computes the order and sizes used by the collection's lists, progress bars and description roll.
 * The functions keep no state: the results follow from the arguments and the models passed in. The
 * two sorting functions split their input into groups in one pass and then join the groups, while
 * the rest is plain arithmetic guarded against empty or zero totals.
 */
#include "game/collection/ui/CollectionListRules.hpp"

#include <algorithm>
#include <array>

#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"

namespace {

// Asked of the progress given, as the completion is, so both read the same record.
bool HasProgress(const RegionManager& regionManager, const std::string& regionId,
                 const SavingAnimalModel* rescue) {
  // Without a rescue record or loaded animals nothing counts as progress.
  const auto& animals = regionManager.Animals();
  return rescue && animals && !animals->GetRescuedAnimalsInRegion(regionId, rescue).empty();
}

}  // namespace

std::vector<RegionListItemDataModel> CollectionListRules::SortRegionList(
    const std::vector<std::shared_ptr<RegionDataModel>>& regions, const RegionManager& regionManager,
    const SavingAnimalModel* rescue) {
  std::vector<RegionListItemDataModel> out;
  std::shared_ptr<RegionDataModel> current;
  // The region being rescued goes in ahead of the groups, and the loop then skips its id so that
  // it is not listed twice.
  if (rescue && rescue->HasAnimalInProgress()) current = rescue->GetCurrentRegion();
  if (current) out.emplace_back(current, ProgressState::IN_PROGRESS);
  std::array<std::vector<RegionListItemDataModel>, 4> groups;  // progress, complete, unlock, lock
  for (const auto& region : regions) {
    if (!region || !region->Enabled) continue;
    if (regionManager.GetCountAllAnimalsInRegion(region->RegionId) < 1) continue;
    if (current && region->RegionId == current->RegionId) continue;
    // The order of these tests matters. A completed region has rescued animals too, so testing
    // progress first would put it in the wrong group.
    if (regionManager.IsRegionCompleted(region->RegionId, rescue))
      groups[1].emplace_back(region, ProgressState::COMPLETE);
    else if (HasProgress(regionManager, region->RegionId, rescue))
      groups[0].emplace_back(region, ProgressState::HAS_PROGRESS);
    else if (regionManager.IsRegionUnlocked(*region))
      groups[2].emplace_back(region, ProgressState::UNLOCK);
    else
      groups[3].emplace_back(region, ProgressState::LOCK);
  }
  for (auto& group : groups) out.insert(out.end(), group.begin(), group.end());
  return out;
}

// With a container of 500, 3 of 10 gives 150, while 1 of 10 gives 50 and is raised to 70. Nothing
// rescued gives 0, not the minimum.
float CollectionListRules::ProgressBarWidth(float containerWidth, int32_t rescued, int32_t total) {
  if (total < 1 || rescued <= 0) return 0.f;
  const float width = containerWidth * static_cast<float>(rescued) / static_cast<float>(total);
  return std::max(width, kMinProgressBar);
}

// Null entries are dropped. The animal being rescued is tested first, so it lands in one group
// only. The stable sort keeps animals with equal sort order as they came in; orders 1, 3, 2 come
// out as 3, 2, 1.
std::vector<std::shared_ptr<AnimalDataModel>> CollectionListRules::OrderAnimals(
    const std::vector<std::shared_ptr<AnimalDataModel>>& animals, const SavingAnimalModel* rescue) {
  std::vector<std::shared_ptr<AnimalDataModel>> current, rescued, others;
  for (const auto& animal : animals) {
    if (!animal) continue;
    if (rescue && !rescue->AnimalId.empty() && animal->AnimalId == rescue->AnimalId)
      current.push_back(animal);
    else if (rescue && rescue->IsAnimalRescued(animal->AnimalId))
      rescued.push_back(animal);
    else
      others.push_back(animal);
  }
  const auto bySortOrder = [](const auto& a, const auto& b) { return a->SortOrder > b->SortOrder; };
  std::stable_sort(rescued.begin(), rescued.end(), bySortOrder);
  std::stable_sort(others.begin(), others.end(), bySortOrder);
  current.insert(current.end(), rescued.begin(), rescued.end());
  current.insert(current.end(), others.begin(), others.end());
  return current;
}

// Rounds up, so an odd last tile gets its own row: 4 animals take 2 rows, 5 take 3. Negative
// counts give 0.
int32_t CollectionListRules::RowCount(int32_t animals) {
  if (animals < 2) return std::max(animals, 0);
  return (animals + 1) / 2;
}

// 3 of 12 on a bar 400 wide puts the marker at 100.
float CollectionListRules::ProgressMarkerX(int32_t earned, int32_t required, float width) {
  if (required <= 0) return 0.f;
  return static_cast<float>(earned) / static_cast<float>(required) * width;
}

// A viewport of 600 with the content at 0 starts at 700.
float CollectionListRules::RollStart(float viewportHeight, float contentY) {
  return viewportHeight + contentY + kRollLead;
}

// Time grows with distance, which keeps the average speed the same for any height: a start of 700
// takes 700 * 0.425 / 100 = 2.975 seconds.
float CollectionListRules::RollDuration(float start) {
  return start * kRollSecondsPer100 / 100.f;
}
