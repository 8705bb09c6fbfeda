#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionCollectionModel.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "platform/engyn/core/Object.hpp"

class PlayerModel;
class SavingAnimalModel;

// The regions of the collection combined with the player's rescue. Keeps no state of its own.
class RegionManager : public Engyn::Object {
 public:
  static constexpr int32_t CERTAIN_WEIGHT = 9999;

  // The root's player, game model's regions and animal manager.
  RegionManager();
  // Holds the player weakly: the player holds its managers.
  RegionManager(std::weak_ptr<PlayerModel> playerModel,
                std::shared_ptr<RegionCollectionModel> regionCollectionModel,
                std::shared_ptr<AnimalManager> animalManager);

  // None for an unknown id.
  virtual std::shared_ptr<RegionDataModel> GetRegionData(std::string_view regionId) const;
  bool IsRegionUnlocked(const RegionDataModel& region) const;
  bool IsRegionCompleted(std::string_view regionId) const;
  bool IsRegionCompleted(std::string_view regionId, const SavingAnimalModel* rescue) const;
  virtual bool IsRegionHasProgress(std::string_view regionId) const;
  // Unlocked and completed, in table order.
  std::vector<std::shared_ptr<RegionDataModel>> RegionsCompleted() const;
  int32_t GetCountRescuedAnimalsInRegion(std::string_view regionId) const;
  int32_t GetCountAllAnimalsInRegion(std::string_view regionId) const;
  int64_t GetCurrentRescuedPoint(std::string_view regionId) const;
  int64_t GetTotalRescuedPointOfRegion(std::string_view regionId) const;
  // Up to `quantity` unlocked, uncompleted regions with animals, shuffled; `excludeRegionId`
  // goes only when there are more than enough.
  virtual std::vector<std::shared_ptr<RegionDataModel>> GetSelectableRegions(
      int32_t quantity, std::string_view excludeRegionId) const;
  // The next animal of a region, by weight; none when all are rescued or the id is unknown.
  std::shared_ptr<AnimalDataModel> RandomAnimalInRegion(const RegionDataModel& region) const;
  std::shared_ptr<AnimalDataModel> RandomAnimalInRegion(std::string_view regionId) const;
  std::shared_ptr<AnimalDataModel> RandomAnimalInRegion(std::string_view regionId,
                                                        const SavingAnimalModel* rescue) const;
  // The id of an animal the player could start now; "" when there is none (logged).
  virtual std::string GetAvailableAnimal() const;
  // The regions of the lowest unlock level at least `level` (see the rule for unsorted tables).
  std::vector<std::shared_ptr<RegionDataModel>> GetNextUnlockRegion(int32_t level) const;

  std::shared_ptr<PlayerModel> Player() const { return _playerModel.lock(); }
  const std::shared_ptr<AnimalManager>& Animals() const { return _animalManager; }
  // A new parse of the configuration gives a new table.
  void SetRegionCollection(std::shared_ptr<RegionCollectionModel> collection) {
    _regionCollection = std::move(collection);
  }

 private:
  std::vector<std::shared_ptr<RegionDataModel>> Regions() const;
  int32_t CurrentLevel() const;

  std::weak_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RegionCollectionModel> _regionCollection;
  std::shared_ptr<AnimalManager> _animalManager;
};
