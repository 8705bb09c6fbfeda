/*
 * Decides how many extra-score items a board gets, then the function, value and tile of each, with
 * one seeded generator. SetupMatch comes first, AddCollectibleSetup sets the count for a board,
 * and each successful TryAddCollectible uses one up. The order of the draws is part of the result:
 * adding, dropping or moving one changes the later items for the same seed.
 */
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"

#include <algorithm>

#include "game/multiplayer/MultiplayerModel.hpp"

void MultiplayerCollectibleAdder::SetupMatch(std::shared_ptr<const MultiplayerModel> model, int32_t seed) {
  _multiplayerModel = std::move(model);
  _seed = seed;
  // The generator restarts only here; AddCollectibleSetup does not reseed, so a second board in
  // the same match continues the sequence.
  _random = Lanternfold::Utils::SeededRandom(seed);
}

bool MultiplayerCollectibleAdder::CanModifyTiles(const std::vector<TileRef>&, int32_t,
                                                 BoardModel::GameType gameType, const LevelModel&) {
  return gameType == BoardModel::GameType::MULTIPLAYER;
}

void MultiplayerCollectibleAdder::AddCollectibleSetup() {
  _placed.clear();
  _pendingCollectibles = 0;
  if (!_multiplayerModel) return;
  const auto& g = _multiplayerModel->Settings();
  // The general switch and at least one kind must be on; otherwise the count stays 0 and nothing
  // is drawn.
  if (g.CollectiblesEnabled && (g.CollectiblesSumEnabled || g.CollectiblesMultEnabled))
    _pendingCollectibles = _multiplayerModel->RandomCollectibleAmount(_random);
}

bool MultiplayerCollectibleAdder::TryAddCollectible(const std::vector<TileRef>& freeTiles,
                                                    TileRef& collectibleTile) {
  if (_pendingCollectibles < 1 || freeTiles.empty()) return false;
  --_pendingCollectibles;
  const auto function = GetCollectibleFunction();
  const int32_t value = GetCollectibleValue(function);
  collectibleTile = freeTiles[static_cast<size_t>(_random.Next(0, static_cast<int32_t>(freeTiles.size())))];
  auto item = std::make_shared<ExtraScoreCollectibleModel>(function, value);
  _placed.push_back({collectibleTile, item});
  if (_spawner) _spawner(collectibleTile, item);
  return true;
}

ExtraScoreCollectibleModel::Function MultiplayerCollectibleAdder::GetCollectibleFunction() {
  const auto& g = _multiplayerModel->Settings();
  if (g.CollectiblesSumEnabled && g.CollectiblesMultEnabled)
    return _multiplayerModel->RandomCollectibleType(_random);
  // With a single kind enabled the function is fixed and costs no draw.
  return g.CollectiblesMultEnabled ? ExtraScoreCollectibleModel::Function::Mult
                                   : ExtraScoreCollectibleModel::Function::Sum;
}

int32_t MultiplayerCollectibleAdder::GetCollectibleValue(ExtraScoreCollectibleModel::Function function) {
  // Multiplying by 1 would change nothing, so Mult starts at 2 and Sum at 1: a drawn 0 becomes 2
  // or 1, while a drawn 3 stays 3.
  const int32_t minimum = function == ExtraScoreCollectibleModel::Function::Mult ? 2 : 1;
  return std::max(_multiplayerModel->GetRandomCollectibleValue(function, _random), minimum);
}
