#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class BaseCollectibleModel;
class BoardGenerator;
class ICollectible;
class Tile;
class TileState;

// The tiles on screen: the generator that makes them, the tile showing each cell of the board's
// model, the items drawn on them and the tiles' and bombs' hooks. A part of the board controller,
// which owns it.
class BoardTiles {
 public:
  using TileRows = std::vector<std::vector<Engyn::Ref<Tile>>>;

  explicit BoardTiles(BaseBoardController& board);
  ~BoardTiles();
  BoardTiles(const BoardTiles&) = delete;
  BoardTiles& operator=(const BoardTiles&) = delete;

  // Made once the board has its services (the generator reads them).
  void MakeGenerator();
  ::BoardGenerator& BoardGenerator() const { return *_boardGenerator; }

  // The tile showing a cell of the model; null when none does (a board without a screen, a
  // cell of another board).
  Tile* TileView(const TileState& cell) const;
  Tile* TileView(const Engyn::Ref<TileState>& cell) const;
  Tile* TileView(Engyn::Vector2Int position) const;
  // The generator's: the tile shows the cell at its board position from now on.
  void AddTileView(const Engyn::Ref<Tile>& tile);
  // Forgets every tile shown (the grid is made again).
  void ClearTileViews() { _tileViews.clear(); }
  // Destroys every tile's object, last first, and forgets them.
  void DestroyTileViews();

  // The model's item maker and placer: the tile as drawn makes the item with the settings' spawner.
  Engyn::Ref<ICollectible> SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                            const Engyn::Ref<TileState>& tile);
  void PlaceCollectible(const Engyn::Ref<ICollectible>& item, const Engyn::Ref<TileState>& tile);

  // The first word through the tile not completed yet; "" (and an error) when all are.
  std::string GetWordFromTile(const TileState& tile) const;
  // The tile's selection action: nothing in the base.
  void OnTileSelected(Tile& tile);
  // The bomb's hooks: nothing in the base.
  void OnBombInit(ICollectible& bomb);
  void OnBombTryUpdate(ICollectible& bomb);
  void OnBombDefuse(ICollectible& bomb);
  void OnBombDisable(ICollectible& bomb);

 private:
  BaseBoardController& _board;
  std::unique_ptr<::BoardGenerator> _boardGenerator;
  // The tiles on screen by board position (row, column).
  TileRows _tileViews;
};
