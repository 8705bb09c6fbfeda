/*
 * Carries a player's animal rescue from the saved document into play and back. Read parses into a
 * holding state, OnPlayerInit adopts it, and OnServicesGiven then resolves the managers, may start
 * a first rescue and refreshes a milestone that was read. After that, a completing level adds
 * pieces, credits travel points and raises PiecesAdded. The rescue model is replaced through Adopt
 * alone, which keeps the model's owner in step.
 */
#include "game/collection/PlayerCollectionSection.hpp"

#include <algorithm>
#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSectionOf.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

namespace {

// An empty text counts as blank too, since all_of holds for an empty range. The range from '\t' to
// '\r' covers tab, the line breaks, vertical tab and form feed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

// SavingAnimal() hands out shared pointers, so the model may outlive this section; it must not
// keep pointing at the player.
PlayerCollectionSection::~PlayerCollectionSection() {
  if (_savingAnimal) _savingAnimal->SetOwner(nullptr);
}

PlayerCollectionSection& PlayerCollectionSection::Of(PlayerModel& player) {
  return PlayerSectionOf<PlayerCollectionSection>(player);
}

PlayerCollectionSection* PlayerCollectionSection::Find(const PlayerModel& player) {
  return player.Section<PlayerCollectionSection>();
}

void PlayerCollectionSection::Read(const AttrDic& document) {
  ReadState read;
  AttrPtr<Attr> node;
  if (document.TryGet(kKey, node) && node)
    read.savingAnimal =
        std::make_shared<SavingAnimalModel>(*node->AsDic(), GetRegionManager(), GetAnimalManager());
  if (document.TryGet(kRegionListToastKey, node) && node) read.regionListToast = node->AsValue()->ToBool();
  // Only noted here: the milestone update waits for OnServicesGiven, after Init has adopted the
  // rescue.
  _milestoneDue = read.savingAnimal != nullptr;
  // Replaces the whole waiting state, including a rescue given through SetSavingAnimalForInit
  // before this read.
  _read = std::move(read);
}

// Without a rescue its key is not set. State that still waits for Init is not written.
void PlayerCollectionSection::Write(AttrDic& document) const {
  if (_savingAnimal) document.Set(kKey, _savingAnimal->Serialize());
  document.SetValue(kRegionListToastKey, ShouldShowRegionListToastMsg);
}

void PlayerCollectionSection::OnPlayerInit() {
  // Without a read, a player set up anew: no rescue yet.
  ReadState read = _read ? std::move(*_read) : ReadState{};
  // Moving out of an optional leaves it engaged, so it must be emptied; a later Init would
  // otherwise take the leftovers. An Init with no new read drops the rescue and turns the toast on
  // again.
  _read.reset();
  Adopt(std::move(read.savingAnimal));
  ShouldShowRegionListToastMsg = read.regionListToast;
}

void PlayerCollectionSection::OnServicesGiven() {
  _regionManager = RootServices::TryResolve<::RegionManager>();
  _animalManager = RootServices::TryResolve<::AnimalManager>();
  // Both progress values must still be 1, and an animal already in progress is kept.
  if (_player.HighestLevelNotCompleted() == 1 && _player.GetLanguagesProgressionData().MaxLevel() == 1 &&
      (!_savingAnimal || !_savingAnimal->HasAnimalInProgress()))
    SetupAnimalForFirstTimeUser(_regionManager, _animalManager);
  // The exchange makes the update happen once per read, however often services are given.
  if (std::exchange(_milestoneDue, false) && _savingAnimal) _savingAnimal->UpdateCurrentAnimalMilestone();
}

void PlayerCollectionSection::OnLevelCompleting() {
  if (EnoughLevelToRescueAnimal()) AddAnimalPieces();
}

// The old model is released before the new one is claimed. In the opposite order, passing in the
// model already held would leave it without an owner.
void PlayerCollectionSection::Adopt(std::shared_ptr<SavingAnimalModel> model) {
  if (_savingAnimal) _savingAnimal->SetOwner(nullptr);
  _savingAnimal = std::move(model);
  if (_savingAnimal) _savingAnimal->SetOwner(&_player);
}

bool PlayerCollectionSection::HasAnimalInProgress() const {
  return _savingAnimal && !IsBlank(_savingAnimal->AnimalId);
}

bool PlayerCollectionSection::JustSavedAnimal() const {
  return _savingAnimal && _savingAnimal->LastSavingAnimal &&
         !_savingAnimal->LastSavingAnimal->EarnedPieces.empty();
}

bool PlayerCollectionSection::EnoughLevelToRescueAnimal() {
  return _player.HighestLevelNotCompleted() >= _player.GetLanguagesProgressionData().MaxLevel();
}

void PlayerCollectionSection::SetSavingAnimal(std::shared_ptr<SavingAnimalModel> model) {
  Adopt(std::move(model));
  _player.MarkChanged();
}

// Does not flag the milestone as due, so OnServicesGiven refreshes this rescue only if a read had
// set the flag.
void PlayerCollectionSection::SetSavingAnimalForInit(std::shared_ptr<SavingAnimalModel> model) {
  if (!_read) _read.emplace();
  _read->savingAnimal = std::move(model);
}

void PlayerCollectionSection::AddAnimalPieces() {
  // Marked before the early return, so the player counts as changed even when there is no animal
  // to add pieces to.
  _player.MarkChanged();
  if (!_savingAnimal || IsBlank(_savingAnimal->AnimalId)) return;
  auto animals = GetAnimalManager();
  int64_t points =
      _savingAnimal->AddAnimalPieces(animals ? animals->GetAnimalData(_savingAnimal->AnimalId) : nullptr);
  QPResourcesUtils::ModifyResource(_player, Type::TRAVEL_POINTS, points, false);
  // Raised last, after the model has taken the pieces and the points have been passed on.
  if (const auto* last = _savingAnimal->LastSavingAnimal.get()) PiecesAdded.Raise(*last);
}

int64_t PlayerCollectionSection::AnimalCompleted() const {
  return _savingAnimal ? static_cast<int64_t>(_savingAnimal->RescuedAnimals.size()) : 0;
}

// Counted through the region manager, which reads the rescue of the player its animal manager
// holds.
int64_t PlayerCollectionSection::RegionCompleted() {
  auto regions = GetRegionManager();
  return regions ? static_cast<int64_t>(regions->RegionsCompleted().size()) : 0;
}

// True until the first animal of the current region is rescued; pieces earned for an unfinished
// animal do not count as progress.
bool PlayerCollectionSection::ShouldShowRegionWelcomePopup() {
  auto regions = GetRegionManager();
  if (!_savingAnimal || !regions) return false;
  auto region = _savingAnimal->GetCurrentRegion();
  return region && !regions->IsRegionHasProgress(region->RegionId);
}

bool PlayerCollectionSection::IsAnimalButtonUnlocked() {
  auto game = RootServices::TryResolve<GameModel>();
  auto config = game ? game->Config() : nullptr;
  // A missing game, configuration or key leaves the button unlocked. With a configured value of
  // 10, it unlocks once HighestLevelNotCompleted reaches 10.
  if (!config || !config->HasTutorialGlobal(_kMinLevelUnlockAnimalCollectionFtueKey)) return true;
  return _player.HighestLevelNotCompleted() >=
         config->GetTutorialGlobal(_kMinLevelUnlockAnimalCollectionFtueKey)->AsValue()->ToInt();
}

// Does not mark the player as changed, unlike SetSavingAnimal.
void PlayerCollectionSection::SetupAnimalForFirstTimeUser(
    const std::shared_ptr<::RegionManager>& regionManager,
    const std::shared_ptr<::AnimalManager>& animalManager) {
  Adopt(std::make_shared<::SavingAnimalModel>(regionManager, animalManager));
}

std::shared_ptr<::AnimalManager> PlayerCollectionSection::GetAnimalManager() {
  // A failed lookup is not remembered: the next call tries again.
  if (!_animalManager) _animalManager = RootServices::TryResolve<::AnimalManager>();
  return _animalManager;
}

std::shared_ptr<::RegionManager> PlayerCollectionSection::GetRegionManager() {
  if (!_regionManager) _regionManager = RootServices::TryResolve<::RegionManager>();
  return _regionManager;
}
