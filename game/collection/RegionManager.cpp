/*
 * Decides which regions are unlocked, completed or open to choice, and draws the next animal to
 * rescue. Unlocking compares the player's level with the region's row, while completion and points
 * come from the animal manager, which joins the animal table with the player's rescue.
 * GetAvailableAnimal chains the two random steps: GetSelectableRegions picks a region, then
 * RandomAnimalInRegion picks an animal in it. The results are worked out anew on each call, so
 * they follow the player's progress.
 */
#include "game/collection/RegionManager.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/FernhavenRandom.hpp"

using Lanternfold::Base::Log;

RegionManager::RegionManager() {
  // The form without arguments is made outside the container's reach (tools, old callers).
  _playerModel = RootServices::TryResolve<PlayerModel>();
  if (auto game = RootServices::TryResolve<GameModel>()) _regionCollection = game->RegionCollection();
  _animalManager = RootServices::TryResolve<AnimalManager>();
}

RegionManager::RegionManager(std::weak_ptr<PlayerModel> playerModel,
                             std::shared_ptr<RegionCollectionModel> regionCollectionModel,
                             std::shared_ptr<AnimalManager> animalManager)
    : _playerModel(std::move(playerModel)),
      _regionCollection(std::move(regionCollectionModel)),
      _animalManager(std::move(animalManager)) {}

std::vector<std::shared_ptr<RegionDataModel>> RegionManager::Regions() const {
  return _regionCollection ? _regionCollection->RegionDataModels().Values()
                           : std::vector<std::shared_ptr<RegionDataModel>>();
}

// Without a player the level is 0, which leaves locked each region whose unlock level is above 0.
int32_t RegionManager::CurrentLevel() const {
  std::shared_ptr<PlayerModel> player = Player();
  return player ? player->HighestLevelNotCompleted() : 0;
}

// An unknown id gives null and, unlike an animal lookup, no log entry.
std::shared_ptr<RegionDataModel> RegionManager::GetRegionData(std::string_view regionId) const {
  return _regionCollection ? _regionCollection->RegionDataModels().Find(std::string(regionId)) : nullptr;
}

bool RegionManager::IsRegionUnlocked(const RegionDataModel& region) const {
  return region.Enabled && CurrentLevel() >= region.UnlockLevel;
}

bool RegionManager::IsRegionCompleted(std::string_view regionId) const {
  return IsRegionCompleted(regionId, _animalManager ? _animalManager->PlayerRescue() : nullptr);
}

bool RegionManager::IsRegionCompleted(std::string_view regionId, const SavingAnimalModel* rescue) const {
  if (!rescue || !_animalManager) return false;
  const auto all = _animalManager->GetAllAnimalsInRegion(regionId);
  // The empty check is needed because all_of holds for an empty range: a region without animals,
  // or an unknown id, would otherwise count as completed.
  return !all.empty() && std::all_of(all.begin(), all.end(), [rescue](const auto& animal) {
    return rescue->IsAnimalRescued(animal->AnimalId);
  });
}

bool RegionManager::IsRegionHasProgress(std::string_view regionId) const {
  return GetCountRescuedAnimalsInRegion(regionId) > 0;
}

// A region that is disabled or not yet reached is left out even when all its animals are rescued.
std::vector<std::shared_ptr<RegionDataModel>> RegionManager::RegionsCompleted() const {
  std::vector<std::shared_ptr<RegionDataModel>> out;
  for (const auto& region : Regions())
    if (IsRegionUnlocked(*region) && IsRegionCompleted(region->RegionId)) out.push_back(region);
  return out;
}

int32_t RegionManager::GetCountRescuedAnimalsInRegion(std::string_view regionId) const {
  return _animalManager ? static_cast<int32_t>(_animalManager->GetRescuedAnimalsInRegion(regionId).size())
                        : 0;
}

int32_t RegionManager::GetCountAllAnimalsInRegion(std::string_view regionId) const {
  return _animalManager ? static_cast<int32_t>(_animalManager->GetAllAnimalsInRegion(regionId).size()) : 0;
}

// Adds up the animals' own scores; the region's Score is not included. With animals worth 10, 20
// and 30, the first two rescued, this gives 30 and GetTotalRescuedPointOfRegion gives 60.
int64_t RegionManager::GetCurrentRescuedPoint(std::string_view regionId) const {
  int64_t points = 0;
  if (_animalManager)
    for (const auto& animal : _animalManager->GetRescuedAnimalsInRegion(regionId)) points += animal->Score;
  return points;
}

int64_t RegionManager::GetTotalRescuedPointOfRegion(std::string_view regionId) const {
  int64_t points = 0;
  if (_animalManager)
    for (const auto& animal : _animalManager->GetAllAnimalsInRegion(regionId)) points += animal->Score;
  return points;
}

// Returns at most `quantity` regions in random order. The excluded region is left out only when
// there are more candidates than asked for, so a player short of choices can still be offered it.
// With candidates A, B and C, quantity 2 and B excluded, the result is A and C in either order;
// with quantity 3, all three come back.
std::vector<std::shared_ptr<RegionDataModel>> RegionManager::GetSelectableRegions(
    int32_t quantity, std::string_view excludeRegionId) const {
  std::vector<std::shared_ptr<RegionDataModel>> regions;
  for (const auto& region : Regions())
    // A region without animals would start no animal when chosen.
    if (IsRegionUnlocked(*region) && !IsRegionCompleted(region->RegionId) &&
        GetCountAllAnimalsInRegion(region->RegionId) > 0)
      regions.push_back(region);
  // Must come before the cut below, which keeps the front of the list.
  Fernhaven::RandomUtils::FHShuffle(regions);
  if (static_cast<int64_t>(regions.size()) <= quantity) return regions;
  if (!excludeRegionId.empty()) {
    for (auto it = regions.rbegin(); it != regions.rend(); ++it)
      if ((*it)->RegionId == excludeRegionId) {
        // base() of a reverse iterator points one element further on, so the next iterator's base
        // is the element found. The loop must end here, because the erase invalidates `it`.
        regions.erase(std::next(it).base());
        break;
      }
  }
  // Never grows the list with null entries: it held more than `quantity` regions, and at most one
  // was erased. A negative quantity gives an empty list.
  regions.resize(static_cast<size_t>(std::max(0, quantity)));
  return regions;
}

std::shared_ptr<AnimalDataModel> RegionManager::RandomAnimalInRegion(const RegionDataModel& region) const {
  return RandomAnimalInRegion(region.RegionId);
}

std::shared_ptr<AnimalDataModel> RegionManager::RandomAnimalInRegion(std::string_view regionId) const {
  return RandomAnimalInRegion(regionId, _animalManager ? _animalManager->PlayerRescue() : nullptr);
}

// Without a rescue every animal of the region is a candidate. Null means that there is no animal
// manager or that nothing is left to rescue.
std::shared_ptr<AnimalDataModel> RegionManager::RandomAnimalInRegion(std::string_view regionId,
                                                                     const SavingAnimalModel* rescue) const {
  if (!_animalManager) return nullptr;
  const auto all = _animalManager->GetAllAnimalsInRegion(regionId);
  std::vector<std::shared_ptr<AnimalDataModel>> candidates;
  // Walks backwards, and the stable sort keeps that order among equal weights, so of two equally
  // heavy animals the later table row comes first.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (!rescue || !rescue->IsAnimalRescued((*it)->AnimalId)) candidates.push_back(*it);
  if (candidates.empty()) return nullptr;
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a->Weight > b->Weight; });
  // After the sort the front has the highest weight, so checking it alone is enough. If several
  // animals exceed the limit, the heaviest is taken without a draw.
  if (candidates.front()->Weight > CERTAIN_WEIGHT) return candidates.front();
  std::vector<int> weights;
  weights.reserve(candidates.size());
  // Kept in the same order as the candidates, since the drawn index is used on that list.
  for (const auto& animal : candidates) weights.push_back(animal->Weight);
  return candidates[static_cast<size_t>(Fernhaven::RandomUtils::GetRandomWeightedIndex(weights))];
}

// An empty id means that no animal could be chosen; the log tells whether the region or the animal
// was lacking.
std::string RegionManager::GetAvailableAnimal() const {
  const auto regions = GetSelectableRegions(1, {});
  if (regions.empty()) {
    Log::e("GetFirstAnimalForNewUser - No region for this level " + std::to_string(CurrentLevel()) + "???");
    return {};
  }
  std::shared_ptr<AnimalDataModel> animal = RandomAnimalInRegion(*regions.front());
  if (!animal) {
    Log::e("GetFirstAnimalForNewUser - No animal for this region " + regions.front()->RegionId);
    return {};
  }
  return animal->AnimalId;
}

std::vector<std::shared_ptr<RegionDataModel>> RegionManager::GetNextUnlockRegion(int32_t level) const {
  std::vector<std::shared_ptr<RegionDataModel>> out;
  // Tells "nothing kept yet" from a real lowest level of 0; without it, the starting 0 would rule
  // out each region with a positive unlock level.
  bool hasLowest = false;
  int32_t lowest = 0;
  for (const auto& region : Regions()) {
    if (region->UnlockLevel < level || (hasLowest && region->UnlockLevel > lowest)) continue;
    out.push_back(region);
    lowest = region->UnlockLevel;
    hasLowest = true;
  }
  return out;
}
