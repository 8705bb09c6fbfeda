/*
 * Tracks the rescue of one animal at a time and the list of animals rescued so far, and reads and
 * writes both as a saved section. A finished level goes through AddAnimalPieces, which gets piece
 * numbers from the animal manager, compares the total with the current milestone and, once it is
 * reached, moves the animal to the rescued list. ChooseRegion or ChooseSameRegion then starts the
 * next animal. Both paths leave a fresh LastSavingAnimal record behind and recompute the milestone
 * as their last step. The managers are handed this model when they must count its own rescued
 * animals.
 */
#include "game/collection/SavingAnimalModel.hpp"

#include <algorithm>
#include <numeric>
#include <set>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/AnimalMilestoneCollectionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/FernhavenRandom.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

// Blank means empty or made of ASCII spaces and the control characters from tab to carriage
// return; all_of is true for an empty text.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

bool Holds(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A list of texts; anything else reads as none.
std::vector<std::string> Texts(const AttrPtr<Attr>& node) {
  // Order and duplicates are kept as saved; unlike the earned pieces, these lists are not
  // filtered.
  std::vector<std::string> out;
  if (!node || !node->IsList()) return out;
  AttrPtr<AttrList> list = node->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) out.push_back(list->GetValue(i)->ToString());
  return out;
}

AttrPtr<AttrList> TextList(const std::vector<std::string>& texts) {
  auto list = MakeAttr<AttrList>();
  for (const auto& text : texts) list->AddValue(text);
  return list;
}

// A missing key and a list or dictionary under the key both give an empty text.
std::string TextOf(const AttrDic& data, const char* key) {
  AttrPtr<Attr> node = data.Get(key);
  return node && node->IsValue() ? node->AsValue()->ToString() : std::string();
}

}  // namespace

SavingAnimalModel::SavingAnimalModel(std::shared_ptr<RegionManager> regionManager,
                                     std::shared_ptr<AnimalManager> animalManager)
    : _regionManager(std::move(regionManager)), _animalManager(std::move(animalManager)) {
  // The available animal may be an empty id; LastRegionId then stays empty too, and
  // ChooseSameRegion does nothing until a region has been chosen.
  if (_regionManager) AnimalId = _regionManager->GetAvailableAnimal();
  if (_animalManager && !AnimalId.empty())
    if (auto animal = _animalManager->GetAnimalData(AnimalId)) LastRegionId = animal->RegionId;
  UpdateCurrentAnimalMilestone();
}

SavingAnimalModel::SavingAnimalModel(const AttrDic& data, std::shared_ptr<RegionManager> regionManager,
                                     std::shared_ptr<AnimalManager> animalManager)
    : _regionManager(std::move(regionManager)), _animalManager(std::move(animalManager)) {
  AnimalId = TextOf(data, kAnimalIdKey);
  AttrPtr<Attr> pieces = data.Get(kEarnedPiecesKey);
  if (pieces && pieces->IsList()) {
    AttrPtr<AttrList> list = pieces->AsList();
    // The size of EarnedPieces is compared with the required count, so a repeated number would
    // finish an animal too early. A saved [0, 4, 4, -1] loads as [0, 4] with two errors logged.
    std::set<int32_t> seen;
    for (int32_t i = 0; i < list->Count(); ++i) {
      const int32_t piece = list->GetValue(i)->ToInt();
      // A piece may count once only.
      if (piece < 0 || !seen.insert(piece).second) {
        Log::e("saving_animal: an earned piece read twice or out of range is dropped: " +
               std::to_string(piece));
        continue;
      }
      EarnedPieces.push_back(piece);
    }
  }
  RescuedAnimals = Texts(data.Get(kRescuedAnimalsKey));
  if (data.ContainsKey(kRegionIdKey)) LastRegionId = TextOf(data, kRegionIdKey);
  viewedAnimals = Texts(data.Get(kViewedAnimalsKey));
}

SavingAnimalModel::~SavingAnimalModel() = default;

// The milestone is left out because it is derived again from the player's levels. The keys must
// stay the ones the loading constructor reads.
AttrPtr<AttrDic> SavingAnimalModel::Serialize() const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue(kAnimalIdKey, AnimalId);
  out->Set(kEarnedPiecesKey, SerializeEarnedPieces());
  out->Set(kRescuedAnimalsKey, TextList(RescuedAnimals));
  out->SetValue(kRegionIdKey, LastRegionId);
  out->Set(kViewedAnimalsKey, TextList(viewedAnimals));
  return out;
}

AttrPtr<AttrList> SavingAnimalModel::SerializeEarnedPieces() const {
  auto pieces = MakeAttr<AttrList>();
  for (int32_t piece : EarnedPieces) pieces->AddValue(piece);
  return pieces;
}

// The owner comes first, then the animal manager's player, then the root's. The raw pointer gives
// no share in ownership, so use it within the call and do not store it.
PlayerModel* SavingAnimalModel::Player() const {
  if (_owner) return _owner;
  if (_animalManager)
    if (auto player = _animalManager->Player()) return player.get();
  // A saved record, not made by the container: the root's player is the one it belongs to.
  auto player = RootServices::TryResolve<PlayerModel>();
  return player.get();
}

int32_t SavingAnimalModel::MaxLevel() const {
  PlayerModel* player = Player();
  return player ? player->GetLanguagesProgressionData().MaxLevel() : 0;
}

// A milestone that is already set is kept, even if the new owner's levels differ; only
// UpdateCurrentAnimalMilestone replaces it.
void SavingAnimalModel::SetOwner(PlayerModel* owner) {
  _owner = owner;
  if (_owner && !CurrentAnimalMilestone) UpdateMilestone(false);
}

void SavingAnimalModel::UpdateCurrentAnimalMilestone() {
  UpdateMilestone(true);
}

void SavingAnimalModel::UpdateMilestone(bool reportMissingTable) {
  // A saved record, not made by the container: the milestones are the root's game model's.
  auto game = RootServices::TryResolve<GameModel>();
  const auto& table = game ? game->AnimalMilestoneCollection() : nullptr;
  if (!table || table->AnimalMilestoneDataModels().empty()) {
    if (reportMissingTable) Log::e("Cannot get Animal Milestone config!");
    CurrentAnimalMilestone = nullptr;
    return;
  }
  const auto& rows = table->AnimalMilestoneDataModels().Entries();
  const AnimalMilestoneDataModel& last = *rows.back().second;
  const int64_t maxLevel = MaxLevel();
  // The last row covers the levels from Level up to, but not including, Level + RequiredLevel. The
  // sum is made in 64 bits so that large table values cannot overflow.
  if (maxLevel < static_cast<int64_t>(last.Level) + last.RequiredLevel) {
    // Walking from the back finds the last row that starts at or below the level, which relies on
    // rows in ascending level order. If every row starts above the level, the previous milestone
    // is left as it was.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
      if (it->second->Level <= maxLevel) {
        CurrentAnimalMilestone = it->second;
        return;
      }
    return;
  }
  // Past the table: the last row repeats every RequiredLevel levels (a step of 0 or less would
  // never end, so it stays on the last row).
  int64_t level = last.Level;
  // Integer division drops the unfinished step. With a last row at level 20 and a step of 5, level
  // 33 gives 20 + 13 / 5 * 5 = 30, so the milestone covers levels 30 to 34.
  if (last.RequiredLevel > 0) level += (maxLevel - level) / last.RequiredLevel * last.RequiredLevel;
  CurrentAnimalMilestone = std::make_shared<AnimalMilestoneDataModel>(static_cast<int32_t>(level),
                                                                      last.RequiredLevel, last.RequiredPiece);
}

bool SavingAnimalModel::HasAnimalInProgress() const {
  return !IsBlank(AnimalId);
}

bool SavingAnimalModel::IsAnimalRescued(std::string_view animalId) const {
  return Holds(RescuedAnimals, animalId);
}

// With a milestone at level 20 that needs 5 levels, a player at level 23 gets 2 and one at level
// 24 gets 1, which CurrentAnimalNearlyDone counts as nearly done.
int32_t SavingAnimalModel::LevelNeededToCompleteCurrentAnimalMilestone() const {
  if (!CurrentAnimalMilestone) return 0;
  PlayerModel* player = Player();
  const int32_t current = player ? player->HighestLevelNotCompleted() : 0;
  return CurrentAnimalMilestone->Level + CurrentAnimalMilestone->RequiredLevel - current;
}

bool SavingAnimalModel::CurrentAnimalNearlyDone() const {
  return HasAnimalInProgress() && LevelNeededToCompleteCurrentAnimalMilestone() < 2;
}

bool SavingAnimalModel::CurrentRegionNearlyDone() const {
  if (!HasAnimalInProgress() || !_animalManager) return false;
  std::shared_ptr<RegionDataModel> region = GetCurrentRegion();
  if (!region) return false;
  const auto all = _animalManager->GetAllAnimalsInRegion(region->RegionId);
  const auto rescued = _animalManager->GetRescuedAnimalsInRegion(region->RegionId, this);
  // The current animal is not rescued yet, so with 5 animals and 4 rescued it is the last one
  // left. The sizes are unsigned, so the rescued list must not be longer than the full one.
  return all.size() - rescued.size() < 2;
}

// The result is 0 unless this call finishes the animal. An animal worth 10 that also completes a
// region worth 50 returns 60.
int64_t SavingAnimalModel::AddAnimalPieces(const std::shared_ptr<AnimalDataModel>& currentAnimal) {
  // The old record is replaced before the null check, so a failed call cannot leave the previous
  // level's result to be shown again.
  LastSavingAnimal = std::make_unique<LastSavingAnimalModel>();
  if (!currentAnimal) {
    Log::e("currentAnimal null");
    return 0;
  }
  std::vector<int32_t> pieces =
      _animalManager ? _animalManager->GetPiecesToAdd(*this) : std::vector<int32_t>();
  LastSavingAnimalModel& record = *LastSavingAnimal;
  // Read before the milestone is recomputed at the end: the pieces are measured against the
  // milestone they were collected for.
  const int32_t required = CurrentAnimalMilestone ? CurrentAnimalMilestone->RequiredPiece : 0;
  if (!pieces.empty()) {
    record.AnimalData = currentAnimal;
    for (int32_t piece : pieces)
      if (std::find(EarnedPieces.begin(), EarnedPieces.end(), piece) == EarnedPieces.end()) {
        EarnedPieces.push_back(piece);
        record.LastAddedAnimalPieces.push_back(piece);
      }
    record.EarnedPieces = EarnedPieces;
    record.RequiredPieces = required;
  }
  int64_t points = 0;
  // Without a milestone there is no picture to fill.
  if (CurrentAnimalMilestone && static_cast<int64_t>(EarnedPieces.size()) >= required) {
    // No new piece came, yet the earned ones already suffice. The record is filled with all
    // numbers from 0 to required - 1 in random order, and the last of them stands as the one just
    // added, so there is still a piece to show.
    if (pieces.empty()) {
      Log::i("EarnedPieces higher than currentAnimal.RequiredPiece because of changing data");
      record.AnimalData = currentAnimal;
      record.EarnedPieces.resize(static_cast<size_t>(std::max(0, required)));
      std::iota(record.EarnedPieces.begin(), record.EarnedPieces.end(), 0);
      Fernhaven::RandomUtils::FHShuffle(record.EarnedPieces);
      if (!record.EarnedPieces.empty()) record.LastAddedAnimalPieces.push_back(record.EarnedPieces.back());
      record.RequiredPieces = required;
    }
    points = currentAnimal->Score;
    // This must come before the region check below, which reads this model's rescued list and
    // would otherwise miss the animal just finished.
    RescuedAnimals.push_back(currentAnimal->AnimalId);
    EarnedPieces.clear();
    // From here no animal is in progress until a region is chosen. LastRegionId is kept so that
    // ChooseSameRegion can carry on there.
    AnimalId.clear();
    record.RescuedAnimal = currentAnimal;
    if (_regionManager && _regionManager->IsRegionCompleted(currentAnimal->RegionId, this)) {
      if (auto region = _regionManager->GetRegionData(currentAnimal->RegionId)) {
        points += region->Score;
        record.CompletedRegion = region;
      }
    }
  }
  UpdateCurrentAnimalMilestone();
  return points;
}

void SavingAnimalModel::ClearLastSavingAnimal() {
  LastSavingAnimal.reset();
}

// Starting an animal drops the pieces of the one before. If the region has no animal left,
// AnimalId becomes empty but the region is still remembered.
void SavingAnimalModel::ChooseRegion(const std::string& regionId) {
  std::shared_ptr<AnimalDataModel> animal =
      _regionManager ? _regionManager->RandomAnimalInRegion(regionId, this) : nullptr;
  AnimalId = animal ? animal->AnimalId : std::string();
  EarnedPieces.clear();
  LastRegionId = regionId;
  LastSavingAnimal = std::make_unique<LastSavingAnimalModel>();
  LastSavingAnimal->AnimalData = animal;
  LastSavingAnimal->RequiredPieces = CurrentAnimalMilestone ? CurrentAnimalMilestone->RequiredPiece : 0;
  UpdateCurrentAnimalMilestone();
}

void SavingAnimalModel::ChooseSameRegion() {
  // Returning here leaves the current animal, its pieces and the last record untouched.
  if (LastRegionId.empty() || !_regionManager || _regionManager->IsRegionCompleted(LastRegionId, this))
    return;
  // The argument is a reference to LastRegionId itself, so ChooseRegion must not change that field
  // before it has finished using the parameter.
  ChooseRegion(LastRegionId);
}

std::shared_ptr<RegionDataModel> SavingAnimalModel::GetCurrentRegion() const {
  if (IsBlank(AnimalId) || !_regionManager) return nullptr;
  // The animal's own region; without an animal manager, the one kept with it.
  std::string regionId = LastRegionId;
  if (_animalManager) {
    std::shared_ptr<AnimalDataModel> animal = _animalManager->GetAnimalData(AnimalId);
    // An id the table does not know gives no region; the remembered region is not used in its
    // place.
    if (!animal) return nullptr;
    regionId = animal->RegionId;
  }
  return _regionManager->GetRegionData(regionId);
}

// Works on the saved ids alone, across all regions, so it needs no manager, unlike the alert of a
// single region.
bool SavingAnimalModel::ShouldShowRegionListAlert() const {
  return std::any_of(RescuedAnimals.begin(), RescuedAnimals.end(),
                     [this](const std::string& id) { return !Holds(viewedAnimals, id); });
}

bool SavingAnimalModel::ShouldShowAnimalAlert(std::string_view animalId) const {
  return IsAnimalRescued(animalId) && !Holds(viewedAnimals, animalId);
}

bool SavingAnimalModel::ShouldShowRegionAlert(std::string_view regionId) const {
  return !GetNotViewAnimals(regionId).empty();
}

// Keeps the viewed list free of duplicates. It does not check that the animal is rescued.
void SavingAnimalModel::ViewAnimal(const std::string& animalId) {
  if (!Holds(viewedAnimals, animalId)) viewedAnimals.push_back(animalId);
}

void SavingAnimalModel::ViewAnimals(const std::vector<std::string>& animalIds) {
  for (const auto& id : animalIds) ViewAnimal(id);
}

std::vector<std::string> SavingAnimalModel::GetNotViewAnimals(std::string_view regionId) const {
  std::vector<std::string> out;
  if (!_animalManager) return out;
  for (const auto& animal : _animalManager->GetRescuedAnimalsInRegion(regionId, this))
    if (!Holds(viewedAnimals, animal->AnimalId)) out.push_back(animal->AnimalId);
  return out;
}
