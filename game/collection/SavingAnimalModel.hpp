#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

class AnimalDataModel;
class AnimalManager;
class RegionDataModel;
class RegionManager;

// The rescue progress: the animal being rescued, its pieces and the animals rescued. Stored under
// "saving_animal" ({"anid", "en_piece", "res_ani", "rgid", "view_ani"}).
class SavingAnimalModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "saving_animal";
  static constexpr const char* kAnimalIdKey = "anid";
  static constexpr const char* kEarnedPiecesKey = "en_piece";
  static constexpr const char* kRescuedAnimalsKey = "res_ani";
  static constexpr const char* kRegionIdKey = "rgid";
  static constexpr const char* kViewedAnimalsKey = "view_ani";

  // What the last completed level did.
  struct LastSavingAnimalSummary {
    std::vector<int32_t> LastAddedAnimalPieces;
    std::vector<int32_t> EarnedPieces;
    bool RescuedAnimal = false;
    // The animal rescued and the region completed by that level, each with the points it is
    // worth; none when it did neither.
    std::shared_ptr<AnimalDataModel> RescuedAnimalData;
    std::shared_ptr<RegionDataModel> CompletedRegion;
  };

  // A fresh rescue of the region manager's available animal.
  SavingAnimalModel(std::shared_ptr<RegionManager> regionManager,
                    std::shared_ptr<AnimalManager> animalManager);
  SavingAnimalModel(const Lanternfold::Attributes::AttrDic& data,
                    std::shared_ptr<RegionManager> regionManager,
                    std::shared_ptr<AnimalManager> animalManager);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize() const;

  bool HasAnimalInProgress() const;
  std::shared_ptr<RegionDataModel> GetCurrentRegion() const;
  virtual void UpdateCurrentAnimalMilestone() {}
  // Adds this level's pieces of the animal; the points the rescue is worth when this level
  // completes it, else 0.
  virtual int64_t AddAnimalPieces(const std::shared_ptr<AnimalDataModel>& currentAnimal);

  std::string AnimalId;
  std::string RegionId;
  std::vector<int32_t> EarnedPieces;
  std::vector<std::string> RescuedAnimals;
  std::vector<std::string> ViewedAnimals;
  std::unique_ptr<LastSavingAnimalSummary> LastSavingAnimal;

 private:
  std::shared_ptr<RegionManager> _regionManager;
  std::shared_ptr<AnimalManager> _animalManager;
};
