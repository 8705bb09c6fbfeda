/*
 * Holds the player's sticker position and the model of the animal being rescued, and answers the
 * questions the collection screens ask. The rescue model points back to the player, so it is
 * replaced only through Adopt, which keeps that link right. Adding pieces runs through the model,
 * then pays travel points into the wallet and advances a matching daily goal. The two managers
 * come from the root services and are looked up again while they are missing.
 */
#include "game/model/PlayerCollectionSection.hpp"

#include <algorithm>
#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/StickerModel.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"

using Type = QPResourcesUtils::ResourceType;

namespace {

// Empty text counts as blank too, since all_of over no characters is true. The range from tab to
// carriage return also takes in line feed, vertical tab and form feed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

PlayerCollectionSection::~PlayerCollectionSection() {
  // The model is shared and may outlive this section, so its plain pointer to the player is
  // cleared here.
  if (_savingAnimal) _savingAnimal->SetOwner(nullptr);
}

void PlayerCollectionSection::Adopt(std::shared_ptr<SavingAnimalModel> model) {
  // The old model is released before the new one is claimed. If the same model is given again it
  // ends up owned; the other order would leave it without an owner.
  if (_savingAnimal) _savingAnimal->SetOwner(nullptr);
  _savingAnimal = std::move(model);
  if (_savingAnimal) _savingAnimal->SetOwner(&_player);
}

void PlayerCollectionSection::Init(PlayerInitData& d) {
  // Taken without adding 1: despite its name the saved value is already the next index, as the
  // save is written from NextStickerToUnlock.
  _nextStickerToUnlock = d.LastStickerUnlocked;
  Adopt(std::move(d.SavingAnimalModel));
  ShouldShowRegionListToastMsg = d.ShouldShowRegionListToastMsg;
}

void PlayerCollectionSection::ResolveServices() {
  _regionManager = RootServices::TryResolve<::RegionManager>();
  _animalManager = RootServices::TryResolve<::AnimalManager>();
}

bool PlayerCollectionSection::IsStickerReadyToUnlock(const StickerModel& sticker) const {
  return _player.Resources().Get(Type::STAR) >= static_cast<int64_t>(sticker.Cost);
}

bool PlayerCollectionSection::HasAnimalInProgress() const {
  return _savingAnimal && !IsBlank(_savingAnimal->AnimalId);
}

bool PlayerCollectionSection::JustSavedAnimal() const {
  return _savingAnimal && _savingAnimal->LastSavingAnimal &&
         !_savingAnimal->LastSavingAnimal->EarnedPieces.empty();
}

bool PlayerCollectionSection::EnoughLevelToRescueAnimal() {
  // Reaching the maximum level exactly is enough.
  return _player.HighestLevelNotCompleted() >= _player.GetLanguagesProgressionData().MaxLevel();
}

void PlayerCollectionSection::SetLastStickerUnlocked(int32_t stickerIndex) {
  // Unlocking sticker 4 makes 5 the next one.
  _nextStickerToUnlock = stickerIndex + 1;
  _player.MarkChanged();
}

void PlayerCollectionSection::SetSavingAnimal(std::shared_ptr<SavingAnimalModel> model) {
  Adopt(std::move(model));
  _player.MarkChanged();
}

void PlayerCollectionSection::AddAnimalPieces() {
  // Comes before the early return, so a call with no animal in progress marks the player as
  // changed too.
  _player.MarkChanged();
  if (!_savingAnimal || IsBlank(_savingAnimal->AnimalId)) return;
  auto animals = GetAnimalManager();
  // Without an animal manager the model is given null data, and whatever points it returns are
  // still paid.
  int64_t points =
      _savingAnimal->AddAnimalPieces(animals ? animals->GetAnimalData(_savingAnimal->AnimalId) : nullptr);
  QPResourcesUtils::ModifyResource(_player, Type::TRAVEL_POINTS, points, false);
  const auto& progress = _player.DailyGoal.DailyGoalProgress();
  if (!progress || !progress->DailyGoalInProgress()) return;
  const auto& goal = progress->CurrentDailyGoal();
  // Read after the pieces were added, as the goal below counts what that call left in
  // LastAddedAnimalPieces.
  const auto* last = _savingAnimal->LastSavingAnimal.get();
  if (!goal || !last) return;
  // Three added pieces move a piece goal by 3. A goal to complete animals moves by 1, and only if
  // this call's result holds a rescued animal.
  if (goal->Type == DailyGoalType::COLLECT_ANIMAL_PIECE)
    progress->IncreaseDailyGoalProgress(DailyGoalType::COLLECT_ANIMAL_PIECE,
                                        static_cast<int32_t>(last->LastAddedAnimalPieces.size()));
  else if (goal->Type == DailyGoalType::COMPLETE_ANIMAL && last->RescuedAnimal)
    progress->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_ANIMAL, 1);
}

bool PlayerCollectionSection::ShouldShowRegionWelcomePopup() {
  auto regions = GetRegionManager();
  if (!_savingAnimal || !regions) return false;
  auto region = _savingAnimal->GetCurrentRegion();
  return region && !regions->IsRegionHasProgress(region->RegionId);
}

bool PlayerCollectionSection::IsAnimalButtonUnlocked() {
  auto game = RootServices::TryResolve<GameModel>();
  auto config = game ? game->Config() : nullptr;
  // With no configuration or no such key there is no level gate, and the button counts as
  // unlocked.
  if (!config || !config->HasTutorialGlobal(_kMinLevelUnlockAnimalCollectionFtueKey)) return true;
  return _player.HighestLevelNotCompleted() >=
         config->GetTutorialGlobal(_kMinLevelUnlockAnimalCollectionFtueKey)->AsValue()->ToInt();
}

void PlayerCollectionSection::SetupAnimalForFirstTimeUser(
    const std::shared_ptr<::RegionManager>& regionManager,
    const std::shared_ptr<::AnimalManager>& animalManager) {
  // Unlike SetSavingAnimal, this does not mark the player as changed.
  Adopt(std::make_shared<::SavingAnimalModel>(regionManager, animalManager));
}

std::shared_ptr<::AnimalManager> PlayerCollectionSection::GetAnimalManager() {
  if (!_animalManager) _animalManager = RootServices::TryResolve<::AnimalManager>();
  return _animalManager;
}

std::shared_ptr<::RegionManager> PlayerCollectionSection::GetRegionManager() {
  if (!_regionManager) _regionManager = RootServices::TryResolve<::RegionManager>();
  return _regionManager;
}
