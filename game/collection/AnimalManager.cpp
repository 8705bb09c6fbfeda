/*
 * Answers queries about the animals by joining two sources on demand: the configured table and the
 * rescue of a player. The region queries walk the table in its own order, and the rescued ones
 * then keep the animals whose ids the rescue reports as rescued. GetPiecesToAdd draws at random
 * the jigsaw pieces that one level brings. Without a table or a player the lookups give empty or
 * null results.
 */
#include "game/collection/AnimalManager.hpp"

#include <algorithm>

#include "game/collection/AnimalMilestoneDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/FernhavenRandom.hpp"

AnimalManager::AnimalManager() {
  // The form without arguments is made outside the container's reach (tools, old callers).
  _playerModel = RootServices::TryResolve<PlayerModel>();
  if (auto game = RootServices::TryResolve<GameModel>()) _animalCollection = game->AnimalCollection();
}

AnimalManager::AnimalManager(std::weak_ptr<PlayerModel> playerModel,
                             std::shared_ptr<AnimalCollectionModel> animalCollectionModel)
    : _playerModel(std::move(playerModel)), _animalCollection(std::move(animalCollectionModel)) {}

// The pointer is borrowed from the player's section, which owns the model: use it at once and do
// not keep it across a change of rescue. Of() registers a section when the player has none, so
// even this const query can add one.
const SavingAnimalModel* AnimalManager::PlayerRescue() const {
  std::shared_ptr<PlayerModel> player = Player();
  return player ? PlayerCollectionSection::Of(*player).SavingAnimal().get() : nullptr;
}

std::vector<std::shared_ptr<AnimalDataModel>> AnimalManager::GetAllAnimals() const {
  return _animalCollection ? _animalCollection->AnimalDataModels().Values()
                           : std::vector<std::shared_ptr<AnimalDataModel>>();
}

std::vector<std::shared_ptr<AnimalDataModel>> AnimalManager::GetAllAnimalsInRegion(
    std::string_view regionId) const {
  std::vector<std::shared_ptr<AnimalDataModel>> out;
  if (!_animalCollection) return out;
  for (const auto& [id, animal] : _animalCollection->AnimalDataModels())
    if (animal->RegionId == regionId) out.push_back(animal);
  return out;
}

std::vector<std::shared_ptr<AnimalDataModel>> AnimalManager::GetRescuedAnimalsInRegion(
    std::string_view regionId) const {
  return GetRescuedAnimalsInRegion(regionId, PlayerRescue());
}

// Starts from the table, so a rescued id that the configuration has dropped does not appear.
std::vector<std::shared_ptr<AnimalDataModel>> AnimalManager::GetRescuedAnimalsInRegion(
    std::string_view regionId, const SavingAnimalModel* rescue) const {
  std::vector<std::shared_ptr<AnimalDataModel>> out;
  if (!rescue) return out;
  for (const auto& animal : GetAllAnimalsInRegion(regionId))
    if (rescue->IsAnimalRescued(animal->AnimalId)) out.push_back(animal);
  return out;
}

// Without a table the result is null and nothing is logged; the log line comes from the table's
// own lookup.
std::shared_ptr<AnimalDataModel> AnimalManager::GetAnimalData(std::string_view animalId) const {
  return _animalCollection ? _animalCollection->GetAnimalData(animalId) : nullptr;
}

std::vector<int32_t> AnimalManager::GetPiecesToAdd() const {
  const SavingAnimalModel* rescue = PlayerRescue();
  return rescue ? GetPiecesToAdd(*rescue) : std::vector<int32_t>();
}

std::vector<int32_t> AnimalManager::GetPiecesToAdd(const SavingAnimalModel& rescue) const {
  // Logs an id the configuration no longer has.
  static_cast<void>(GetAnimalData(rescue.AnimalId));
  const auto& milestone = rescue.CurrentAnimalMilestone;
  if (!milestone) return {};
  const int32_t required = milestone->RequiredPiece;
  // The signed comparison also covers a required count of zero or less, which yields no pieces.
  if (static_cast<int64_t>(rescue.EarnedPieces.size()) >= required) return {};
  std::vector<int32_t> missing;
  for (int32_t piece = 0; piece < required; ++piece)
    if (std::find(rescue.EarnedPieces.begin(), rescue.EarnedPieces.end(), piece) == rescue.EarnedPieces.end())
      missing.push_back(piece);
  // A table with gaps, or a level past the milestone, leaves no level to spread over: this one
  // takes every missing piece.
  const int32_t levels = std::max(1, rescue.LevelNeededToCompleteCurrentAnimalMilestone());
  // Rounds down, so early levels may bring fewer pieces, or none. With 9 required and 2 earned, 7
  // are missing: over 3 levels this one takes 2. If the levels then count down, the next takes 5 /
  // 2 = 2 and the last 3 / 1 = 3.
  const size_t count = missing.size() / static_cast<size_t>(levels);
  // Shuffled before the cut, so the pieces kept are a random choice and not the lowest numbers.
  Fernhaven::RandomUtils::FHShuffle(missing);
  missing.resize(count);
  return missing;
}
