#include "game/board/BoardModel.hpp"

#include <algorithm>

#include "game/board-screens/ICollectible.hpp"
#include "game/board/TileState.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "platform/engyn/core/Random.hpp"

void BoardModel::SetBoard(TileBoard board, std::shared_ptr<LevelModel> level) {
  _board = std::move(board);
  _level = std::move(level);
  _wordsFound.clear();
  _collectibles.clear();
  for (const auto& row : _board)
    for (const auto& tile : row)
      if (tile && tile->HasBonus()) _collectibles.push_back({tile->Collectible(), tile->BoardPosition()});
}

Engyn::Ref<TileState> BoardModel::TileAt(Engyn::Vector2Int position) const {
  if (position.x < 0 || position.y < 0 || static_cast<size_t>(position.x) >= _board.size()) return {};
  const auto& row = _board[static_cast<size_t>(position.x)];
  return static_cast<size_t>(position.y) < row.size() ? row[static_cast<size_t>(position.y)]
                                                      : Engyn::Ref<TileState>();
}

std::vector<BoardModel::CollectibleData> BoardModel::CreateCollectibleList() const {
  std::vector<CollectibleData> squirrels;
  for (const auto& entry : _collectibles)
    if (entry.Collectible && entry.Collectible->Type() == BaseCollectibleModel::CollectibleType::SQUIRREL)
      squirrels.push_back(entry);
  return squirrels;
}

Engyn::Ref<TileState> BoardModel::RandomTileOnUnfinishedWord() const {
  if (!_level) return {};
  std::vector<Engyn::Ref<TileState>> places;
  for (const auto& word : _level->Words()) {
    if (std::find(_wordsFound.begin(), _wordsFound.end(), word.Word) != _wordsFound.end()) continue;
    for (const auto& tile : word.GetWordTiles(_board))
      if (tile && !tile->HasBonus() && std::find(places.begin(), places.end(), tile) == places.end())
        places.push_back(tile);
  }
  if (places.empty()) return {};
  return places[static_cast<size_t>(Engyn::Random::Range(0, static_cast<int32_t>(places.size())))];
}

void BoardModel::SetPosition(const Engyn::Ref<ICollectible>& collectible, Engyn::Vector2Int position) {
  for (auto& entry : _collectibles)
    if (entry.Collectible == collectible) entry.Position = position;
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
  if (moved) SetPosition(moved, destination->BoardPosition());
  if (displaced) SetPosition(displaced, source->BoardPosition());
  return destination;
}

void BoardModel::SpawnResourcesOnTiles(Engyn::Vector2Int position,
                                       const std::shared_ptr<ResourceCollectibleModel>& resourceModel) {
  Engyn::Ref<TileState> tile = TileAt(position);
  if (!tile || !resourceModel) return;
  Engyn::Ref<ICollectible> item = SpawnCollectible(resourceModel, tile);
  if (!item) return;
  tile->SetCollectible(item);
  _collectibles.push_back({item, position});
}

void BoardModel::RemoveCollectible(const Engyn::Ref<TileState>& tile) {
  if (!tile) return;
  Engyn::Ref<ICollectible> item = tile->Collectible();
  std::erase_if(_collectibles, [&](const CollectibleData& entry) { return entry.Collectible == item; });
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
