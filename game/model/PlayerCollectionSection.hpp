#pragma once
#include <cstdint>
#include <memory>
#include <utility>

class AnimalManager;
class PlayerModel;
class RegionManager;
class SavingAnimalModel;
class StickerModel;
struct PlayerInitData;

// The player's collections: the next sticker to unlock and the rescue of the region's animals.
class PlayerCollectionSection {
 public:
  static constexpr const char* _kMinLevelUnlockAnimalCollectionFtueKey =
      "min_level_for_animal_collection_intro";

  explicit PlayerCollectionSection(PlayerModel& player) : _player(player) {}
  ~PlayerCollectionSection();
  PlayerCollectionSection(const PlayerCollectionSection&) = delete;
  PlayerCollectionSection& operator=(const PlayerCollectionSection&) = delete;

  void Init(PlayerInitData& data);
  // Keeps the region and animal managers of the root.
  void ResolveServices();

  // Stickers.
  bool IsStickerReadyToUnlock(const StickerModel& sticker) const;
  void SetLastStickerUnlocked(int32_t stickerIndex);
  int32_t NextStickerToUnlock() const { return _nextStickerToUnlock; }

  // Rescue collection.
  bool HasAnimalInProgress() const;
  bool JustSavedAnimal() const;
  bool EnoughLevelToRescueAnimal();
  void AddAnimalPieces();
  bool ShouldShowRegionWelcomePopup();
  bool IsAnimalButtonUnlocked();
  void SetupAnimalForFirstTimeUser(const std::shared_ptr<::RegionManager>& regionManager,
                                   const std::shared_ptr<::AnimalManager>& animalManager);
  // Resolved from the root on first use when empty.
  std::shared_ptr<::AnimalManager> GetAnimalManager();
  std::shared_ptr<::RegionManager> GetRegionManager();
  const std::shared_ptr<SavingAnimalModel>& SavingAnimal() const { return _savingAnimal; }
  void SetSavingAnimal(std::shared_ptr<SavingAnimalModel> model);
  bool ShouldShowRegionListToastMsg = false;

 private:
  PlayerModel& _player;
  int32_t _nextStickerToUnlock = 0;
  std::shared_ptr<SavingAnimalModel> _savingAnimal;
  // Holds the model it is given, telling it whose it is.
  void Adopt(std::shared_ptr<SavingAnimalModel> model);

  std::shared_ptr<::RegionManager> _regionManager;
  std::shared_ptr<::AnimalManager> _animalManager;
};
