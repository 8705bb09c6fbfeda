/*
 * Links the cells of the board's model to the tiles that draw them. AddTileView files each tile in
 * a grid under its board position, and the TileView lookups read that grid for spawning and
 * placing items and for destroying the tiles. The generator is made in a separate step, after
 * construction, from the model's own parts.
 */
#include "game/board/ui/BoardTiles.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/board/ui/Tile.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

BoardTiles::BoardTiles(BaseBoardController& board) : _board(board) {}

// Defined here because the unique_ptr member needs the complete BoardGenerator class, which the
// header only declares.
BoardTiles::~BoardTiles() = default;

void BoardTiles::MakeGenerator() {
  BoardModel& model = _board.Model();
  // The leading :: is needed since the member function BoardGenerator() hides the class name. That
  // accessor dereferences the pointer, so this must run before it; a second run destroys the
  // previous generator, and references to it dangle.
  _boardGenerator =
      std::make_unique<::BoardGenerator>(model.Board(), model.TileList(), model.Collectibles(), _board);
}

Tile* BoardTiles::TileView(const TileState& cell) const {
  Tile* tile = TileView(cell.BoardPosition());
  // Another board's cell can have the same position, so the tile counts only if it shows this very
  // cell object.
  return tile && tile->Cell().Get() == &cell ? tile : nullptr;
}

Tile* BoardTiles::TileView(const Engyn::Ref<TileState>& cell) const {
  return cell.Get() ? TileView(*cell.Get()) : nullptr;
}

Tile* BoardTiles::TileView(Engyn::Vector2Int position) const {
  if (position.x < 0 || position.y < 0 || static_cast<size_t>(position.x) >= _tileViews.size())
    return nullptr;
  const auto& row = _tileViews[static_cast<size_t>(position.x)];
  return static_cast<size_t>(position.y) < row.size() ? row[static_cast<size_t>(position.y)].Get() : nullptr;
}

void BoardTiles::AddTileView(const Engyn::Ref<Tile>& tile) {
  if (!tile) return;
  const Engyn::Vector2Int at = tile->BoardPosition();
  if (at.x < 0 || at.y < 0) return;
  const auto x = static_cast<size_t>(at.x);
  const auto y = static_cast<size_t>(at.y);
  // Grows the grid only as far as needed: on an empty grid, a tile at (2, 3) makes three rows, the
  // last with four entries. The gaps hold empty refs, which TileView returns as null.
  if (_tileViews.size() <= x) _tileViews.resize(x + 1);
  if (_tileViews[x].size() <= y) _tileViews[x].resize(y + 1);
  _tileViews[x][y] = tile;
}

void BoardTiles::DestroyTileViews() {
  const std::vector<Engyn::Ref<TileState>>& tiles = _board.Model().TileList();
  // Tiles are found through the model's list, so the model must still hold the cells on show, and
  // the grid can be cleared only after the loop.
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it)
    if (Tile* tile = TileView(*it); tile && *it) Engyn::Destroy(&tile->GetSceneObject());
  _tileViews.clear();
}

Engyn::Ref<ICollectible> BoardTiles::SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                                      const Engyn::Ref<TileState>& tile) {
  Tile* drawn = (tile ? TileView(tile) : nullptr);
  if (!drawn) return {};
  drawn->SpawnCollectible(model);
  return drawn->Collectible();
}

void BoardTiles::PlaceCollectible(const Engyn::Ref<ICollectible>& item, const Engyn::Ref<TileState>& tile) {
  Engyn::Ref<Engyn::SceneObject> itemObject = item ? item->CollectibleObject() : nullptr;
  // Copies local coordinates, so item and tile line up only if their parents share the same space.
  if (Tile* drawn = TileView(tile); drawn && itemObject)
    itemObject->GetTransform().SetLocalPosition(drawn->GetTransform().LocalPosition());
}

std::string BoardTiles::GetWordFromTile(const TileState& tile) const {
  std::vector<std::string> words = _board.Model().WordsFinder().GetWordsForTile(tile);
  const std::vector<std::string> completed = _board.Model().WordsFinder().GetCompletedWordsForTile(tile);
  // With words CAT and CAR and CAT completed, this returns CAR. A tile with no words at all also
  // ends in the logged error and the empty string.
  for (const auto& word : words)
    if (std::find(completed.begin(), completed.end(), word) == completed.end()) return word;
  Lanternfold::Base::Log::e("Should have at least one");
  return "";
}

void BoardTiles::OnTileSelected(Tile&) {}
void BoardTiles::OnBombInit(ICollectible&) {}
void BoardTiles::OnBombTryUpdate(ICollectible&) {}
void BoardTiles::OnBombDefuse(ICollectible&) {}
void BoardTiles::OnBombDisable(ICollectible&) {}
