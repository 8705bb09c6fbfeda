#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "platform/engyn/core/Object.hpp"

class AnimalDataModel;
class AnimalManager;
class AnimalMilestoneDataModel;
class GameModel;
class PlayerModel;
class RegionDataModel;
class RegionManager;

// What the last level (or region choice) added to the rescue, for the get-animal popup; never
// saved.
class LastSavingAnimalModel {
 public:
  // The animal the pieces went to; none when the level added nothing.
  std::shared_ptr<AnimalDataModel> AnimalData;
  std::vector<int32_t> LastAddedAnimalPieces;
  // Every earned piece of that animal after the level.
  std::vector<int32_t> EarnedPieces;
  int32_t RequiredPieces = 0;
  std::shared_ptr<AnimalDataModel> RescuedAnimal;
  std::shared_ptr<RegionDataModel> CompletedRegion;
};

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

  // A new player's rescue of the region manager's available animal.
  SavingAnimalModel(std::shared_ptr<RegionManager> regionManager,
                    std::shared_ptr<AnimalManager> animalManager);
  // The saved section; a malformed one reads as empty lists and ids. The milestone is not
  // computed here (the player's levels are not known yet).
  SavingAnimalModel(const Lanternfold::Attributes::AttrDic& data,
                    std::shared_ptr<RegionManager> regionManager,
                    std::shared_ptr<AnimalManager> animalManager);
  ~SavingAnimalModel() override;

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize() const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> SerializeEarnedPieces() const;

  void UpdateCurrentAnimalMilestone();
  bool HasAnimalInProgress() const;
  bool IsAnimalRescued(std::string_view animalId) const;
  // The current milestone's last level + 1 minus the player's current level; 0 without one.
  int32_t LevelNeededToCompleteCurrentAnimalMilestone() const;
  bool CurrentAnimalNearlyDone() const;
  bool CurrentRegionNearlyDone() const;
  // Adds this level's pieces to `currentAnimal`; the rescue points the level earned.
  int64_t AddAnimalPieces(const std::shared_ptr<AnimalDataModel>& currentAnimal);
  void ClearLastSavingAnimal();
  void ChooseRegion(const std::string& regionId);
  void ChooseSameRegion();
  std::shared_ptr<RegionDataModel> GetCurrentRegion() const;

  bool ShouldShowRegionListAlert() const;
  bool ShouldShowAnimalAlert(std::string_view animalId) const;
  bool ShouldShowRegionAlert(std::string_view regionId) const;
  void ViewAnimal(const std::string& animalId);
  void ViewAnimals(const std::vector<std::string>& animalIds);
  std::vector<std::string> GetNotViewAnimals(std::string_view regionId) const;

  // The player whose rescue this is; set by the player while it holds the model, so the model
  // reads that player's levels (else the root's player). A model made before it had a player and
  // still without a milestone gets one from these levels (quietly: a missing table is reported
  // by the updates the rules ask for).
  void SetOwner(PlayerModel* owner);

  std::string AnimalId;
  std::vector<int32_t> EarnedPieces;
  std::vector<std::string> RescuedAnimals;
  std::string LastRegionId;
  std::vector<std::string> viewedAnimals;
  std::shared_ptr<AnimalMilestoneDataModel> CurrentAnimalMilestone;
  std::unique_ptr<LastSavingAnimalModel> LastSavingAnimal;

 private:
  PlayerModel* Player() const;
  void UpdateMilestone(bool reportMissingTable);
  // Levels beyond the milestones' reach are never negative here.
  int32_t MaxLevel() const;

  PlayerModel* _owner = nullptr;
  std::shared_ptr<RegionManager> _regionManager;
  std::shared_ptr<AnimalManager> _animalManager;
};
