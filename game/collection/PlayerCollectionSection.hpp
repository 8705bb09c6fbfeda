#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/IPlayerProgressHooks.hpp"
#include "game/model/PlayerKeysSection.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class AnimalManager;
class LastSavingAnimalModel;
class PlayerModel;
class RegionManager;
class SavingAnimalModel;

// The player's animal rescue, two keys of the player document: the rescue in progress
// ("saving_animal") and whether the region list's toast is still to show
// ("should_show_region_list_toast"). A won campaign level adds the animal's pieces.
class PlayerCollectionSection : public Engyn::Object, public PlayerKeysSection, public IPlayerProgressHooks {
 public:
  static constexpr const char* kKey = "saving_animal";
  static constexpr const char* kRegionListToastKey = "should_show_region_list_toast";
  static constexpr const char* _kMinLevelUnlockAnimalCollectionFtueKey =
      "min_level_for_animal_collection_intro";

  explicit PlayerCollectionSection(PlayerModel& player) : _player(player) {}
  ~PlayerCollectionSection() override;
  PlayerCollectionSection(const PlayerCollectionSection&) = delete;
  PlayerCollectionSection& operator=(const PlayerCollectionSection&) = delete;

  // The player's section: the registered one, else one registered now (a player set up without
  // the game's installers starts without a rescue).
  static PlayerCollectionSection& Of(PlayerModel& player);
  // The registered one; null when none is.
  static PlayerCollectionSection* Find(const PlayerModel& player);

  std::string_view Key() const override { return kKey; }
  // Kept until the player's Init takes it, since the rescue asks for the player's progress.
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  void OnPlayerInit() override;
  // Sets a first rescue up for a player at the very start, and brings a read rescue's milestone
  // up to date.
  void OnServicesGiven() override;
  // The won level's pieces, when the player's progress allows the rescue.
  void OnLevelCompleting() override;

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
  // A rescue the player's next Init takes, as it takes one read from a save (a player set up
  // without a save).
  void SetSavingAnimalForInit(std::shared_ptr<SavingAnimalModel> model);
  bool ShouldShowRegionListToastMsg = true;
  // The animals rescued, and the regions whose animals all are.
  int64_t AnimalCompleted() const;
  int64_t RegionCompleted();

  // Pieces were added to the animal in rescue; the argument is what the last addition brought.
  Engyn::Event<const LastSavingAnimalModel&> PiecesAdded;

 private:
  struct ReadState {
    std::shared_ptr<SavingAnimalModel> savingAnimal;
    bool regionListToast = true;
  };

  // Holds the model it is given, telling it whose it is.
  void Adopt(std::shared_ptr<SavingAnimalModel> model);

  PlayerModel& _player;
  std::shared_ptr<SavingAnimalModel> _savingAnimal;
  std::optional<ReadState> _read;
  bool _milestoneDue = false;
  std::shared_ptr<::RegionManager> _regionManager;
  std::shared_ptr<::AnimalManager> _animalManager;
};
