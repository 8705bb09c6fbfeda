#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/collection/AnimalCollectionModel.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "platform/engyn/core/Object.hpp"

class PlayerModel;
class SavingAnimalModel;

// The animals of the collection combined with the player's rescue. Keeps no state of its own.
class AnimalManager : public Engyn::Object {
 public:
  // The root's player and game model's animals.
  AnimalManager();
  // Holds the player weakly: the player holds its managers.
  AnimalManager(std::weak_ptr<PlayerModel> playerModel,
                std::shared_ptr<AnimalCollectionModel> animalCollectionModel);

  std::vector<std::shared_ptr<AnimalDataModel>> GetAllAnimals() const;
  std::vector<std::shared_ptr<AnimalDataModel>> GetAllAnimalsInRegion(std::string_view regionId) const;
  std::vector<std::shared_ptr<AnimalDataModel>> GetRescuedAnimalsInRegion(std::string_view regionId) const;
  std::vector<std::shared_ptr<AnimalDataModel>> GetRescuedAnimalsInRegion(
      std::string_view regionId, const SavingAnimalModel* rescue) const;
  // None, logged, for an unknown id.
  virtual std::shared_ptr<AnimalDataModel> GetAnimalData(std::string_view animalId) const;
  // This level's pieces of the player's current animal.
  std::vector<int32_t> GetPiecesToAdd() const;
  virtual std::vector<int32_t> GetPiecesToAdd(const SavingAnimalModel& rescue) const;

  std::shared_ptr<PlayerModel> Player() const { return _playerModel.lock(); }
  const std::shared_ptr<AnimalCollectionModel>& AnimalCollection() const { return _animalCollection; }
  // A new parse of the configuration gives a new table.
  void SetAnimalCollection(std::shared_ptr<AnimalCollectionModel> collection) {
    _animalCollection = std::move(collection);
  }
  // The player's rescue model; none without a player or model.
  const SavingAnimalModel* PlayerRescue() const;

 private:
  std::weak_ptr<PlayerModel> _playerModel;
  std::shared_ptr<AnimalCollectionModel> _animalCollection;
};
