#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseCollectibleModel;
class LevelModel;
class ResourceCollectibleModel;

// The board's state: its tiles by (row, column), the level it shows, the words found and the items
// standing on its tiles. Making an item's object is left to the board screens (SpawnCollectible).
// The board as drawn (game/board/ui/BaseBoardController) is one.
class BoardModel : public IBoardTrackingInfoHelper {
 public:
  using TileBoard = SavedLevelModel::TileBoard;
  using CollectibleData = SavedLevelModel::CollectibleData;

  // The live board of a level; the item list is rebuilt from the tiles.
  void SetBoard(TileBoard board, std::shared_ptr<LevelModel> level);
  const TileBoard& Board() const { return _board; }
  const std::shared_ptr<LevelModel>& Level() const { return _level; }
  std::vector<std::string>& WordsFound() { return _wordsFound; }
  // Every item standing on a tile, with its position.
  const std::vector<CollectibleData>& Collectibles() const { return _collectibles; }

  // The squirrels on the live board with their positions.
  std::vector<CollectibleData> CreateCollectibleList() const;
  // Swaps the items of the two tiles (another destination, on a word not found yet, when `to`
  // already holds an item) and gives the tile used as destination; none when either tile is missing.
  Engyn::Ref<TileState> ChangeCollectiblePosition(const Engyn::Ref<ICollectible>& collectible,
                                                  Engyn::Vector2Int from, Engyn::Vector2Int to);
  // A resource item on the tile at the position, recorded in the item list.
  void SpawnResourcesOnTiles(Engyn::Vector2Int position,
                             const std::shared_ptr<ResourceCollectibleModel>& resourceModel);
  // Takes the tile's item off the item list and off the tile.
  void RemoveCollectible(const Engyn::Ref<TileState>& tile);

  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override;

 protected:
  // Makes the item's object on the tile; none here (the board screens make them).
  virtual Engyn::Ref<ICollectible> SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                                    const Engyn::Ref<TileState>& tile);
  // A tile without an item on a word not found yet; none when there is no such tile.
  virtual Engyn::Ref<TileState> RandomTileOnUnfinishedWord() const;
  Engyn::Ref<TileState> TileAt(Engyn::Vector2Int position) const;

 private:
  void SetPosition(const Engyn::Ref<ICollectible>& collectible, Engyn::Vector2Int position);

  TileBoard _board;
  std::shared_ptr<LevelModel> _level;
  std::vector<std::string> _wordsFound;
  std::vector<CollectibleData> _collectibles;
};
