#include "game/board/BoardModel.hpp"

#include <algorithm>

#include "game/board-screens/ICollectible.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/BoardConfigData.hpp"
#include "game/board/GameModeManager.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/TileState.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "platform/engyn/core/Random.hpp"

BoardModel::BoardModel()
    : _initializationManager(std::make_unique<::BaseBoardInitializationManager>()),
      _wordsFinder(std::make_unique<::WordsFinder>(*this)),
      _levelCompleteValidator(std::make_unique<::LevelCompleteValidator>(*this)) {}

BoardModel::~BoardModel() = default;

void BoardModel::SetBoard(TileBoard board, std::shared_ptr<LevelModel> level) {
  _board = std::move(board);
  _level = std::move(level);
  _wordsFound.clear();
  _tileList.clear();
  _collectibles.clear();
  for (const auto& row : _board)
    for (const auto& tile : row)
      if (tile) {
        _tileList.push_back(tile);
        _collectibles.push_back(tile->HasBonus() ? tile->Collectible() : Engyn::Ref<ICollectible>());
      }
}

bool BoardModel::IsWordAlreadyFound(const std::string& word) const {
  return std::find(_wordsFound.begin(), _wordsFound.end(), word) != _wordsFound.end();
}

bool BoardModel::BonusWordAlreadyFound(const std::string& word) const {
  return std::find(_bonusWordsList.begin(), _bonusWordsList.end(), word) != _bonusWordsList.end();
}

int32_t BoardModel::GetRemainingWordsToFind() const {
  if (!_level) return 0;
  int32_t remaining = 0;
  for (const auto& word : _level->Words())
    if (!IsWordAlreadyFound(word.Word)) ++remaining;
  return remaining;
}

int32_t BoardModel::RemainingWords() const {
  const int32_t words = _level ? static_cast<int32_t>(_level->Words().size()) : 0;
  return words - static_cast<int32_t>(_wordsFound.size());
}

Engyn::Ref<TileState> BoardModel::TileAt(Engyn::Vector2Int position) const {
  if (position.x < 0 || position.y < 0 || static_cast<size_t>(position.x) >= _board.size()) return {};
  const auto& row = _board[static_cast<size_t>(position.x)];
  return static_cast<size_t>(position.y) < row.size() ? row[static_cast<size_t>(position.y)]
                                                      : Engyn::Ref<TileState>();
}

int32_t BoardModel::TileIndex(const Engyn::Ref<TileState>& tile) const {
  if (!tile) return -1;
  auto it = std::find(_tileList.begin(), _tileList.end(), tile);
  return it == _tileList.end() ? -1 : static_cast<int32_t>(it - _tileList.begin());
}

void BoardModel::RecordCollectibleOf(const Engyn::Ref<TileState>& tile) {
  const int32_t index = TileIndex(tile);
  if (index < 0) return;
  if (_collectibles.size() < _tileList.size()) _collectibles.resize(_tileList.size());
  _collectibles[static_cast<size_t>(index)] =
      tile->HasBonus() ? tile->Collectible() : Engyn::Ref<ICollectible>();
}

std::vector<Engyn::Ref<ICollectible>> BoardModel::GetAllCollectibles(CollectibleType type) const {
  std::vector<Engyn::Ref<ICollectible>> items;
  for (const auto& item : _collectibles)
    if (item && (type == CollectibleType::NONE || item->Type() == type)) items.push_back(item);
  return items;
}

std::shared_ptr<BaseCollectibleModel> BoardModel::GetCollectibleAtPos(Engyn::Vector2Int position) const {
  if (!_level || (_gameModeManager && !_gameModeManager->AllowsCollectibles())) return nullptr;
  return _level->GetCollectibleAtPos(position);
}

std::vector<BoardModel::CollectibleData> BoardModel::CreateCollectibleList() const {
  std::vector<CollectibleData> squirrels;
  for (size_t i = 0; i < _board.size(); ++i)
    for (size_t j = 0; j < _board[i].size(); ++j) {
      const auto& tile = _board[i][j];
      if (tile && tile->HasBonus() && tile->Collectible()->Type() == CollectibleType::SQUIRREL)
        squirrels.push_back(
            {tile->Collectible(), Engyn::Vector2Int(static_cast<int32_t>(i), static_cast<int32_t>(j))});
    }
  return squirrels;
}

Engyn::Ref<TileState> BoardModel::RandomTileOnUnfinishedWord() const {
  if (!_level) return {};
  std::vector<Engyn::Ref<TileState>> places;
  for (const auto& word : _level->Words()) {
    if (IsWordAlreadyFound(word.Word)) continue;
    for (const auto& tile : word.GetWordTiles(_board))
      if (tile && !tile->HasBonus() && std::find(places.begin(), places.end(), tile) == places.end())
        places.push_back(tile);
  }
  if (places.empty()) return {};
  return places[static_cast<size_t>(Engyn::Random::Range(0, static_cast<int32_t>(places.size())))];
}

Engyn::Ref<TileState> BoardModel::ChangeCollectiblePosition(const Engyn::Ref<ICollectible>& collectible,
                                                            Engyn::Vector2Int from, Engyn::Vector2Int to) {
  Engyn::Ref<TileState> source = TileAt(from);
  Engyn::Ref<TileState> destination = TileAt(to);
  if (destination && destination != source && destination->HasBonus()) {
    if (Engyn::Ref<TileState> other = RandomTileOnUnfinishedWord()) destination = other;
  }
  if (!source || !destination) return {};
  if (source == destination) return destination;
  Engyn::Ref<ICollectible> moved = collectible ? collectible : source->Collectible();
  Engyn::Ref<ICollectible> displaced = destination->Collectible();
  destination->SetCollectible(moved);
  source->SetCollectible(displaced);
  if (!_collectibles.empty()) {
    RecordCollectibleOf(source);
    RecordCollectibleOf(destination);
  }
  return destination;
}

void BoardModel::SpawnResourcesOnTiles(Engyn::Vector2Int position,
                                       const std::shared_ptr<ResourceCollectibleModel>& resourceModel) {
  Engyn::Ref<TileState> tile = TileAt(position);
  if (!tile || !resourceModel) return;
  Engyn::Ref<ICollectible> item = SpawnCollectible(resourceModel, tile);
  if (!item) return;
  tile->SetCollectible(item);
  RecordCollectibleOf(tile);
}

void BoardModel::RemoveCollectible(const Engyn::Ref<TileState>& tile) {
  if (!tile || !tile->HasBonus()) return;
  Engyn::Ref<ICollectible> item = tile->Collectible();
  auto it = std::find(_collectibles.begin(), _collectibles.end(), item);
  if (it != _collectibles.end()) *it = {};
  tile->SetCollectible({});
}

void BoardModel::FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) {
  // The board's own fields come with the gameplay.
  (void)gameData;
}

Engyn::Ref<ICollectible> BoardModel::SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                                      const Engyn::Ref<TileState>& tile) {
  (void)model;
  (void)tile;
  return {};
}
