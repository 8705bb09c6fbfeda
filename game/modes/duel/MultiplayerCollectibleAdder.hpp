#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/utils/SeededRandom.hpp"
#include "game/model/CollectibleAdder.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "platform/engyn/core/Object.hpp"

class MultiplayerModel;

// Places a duel's extra-score items before play, drawn from the match's shared seed, so both
// devices of an online match get the same items on the same tiles.
class MultiplayerCollectibleAdder : public Engyn::Object, public CollectibleAdder {
 public:
  // Makes the item on the tile (the board's spawner); without one the item is only recorded.
  using Spawner =
      std::function<void(const Engyn::Ref<TileState>&, const std::shared_ptr<ExtraScoreCollectibleModel>&)>;
  struct Placement {
    Engyn::Ref<TileState> Tile;
    std::shared_ptr<ExtraScoreCollectibleModel> Item;
  };

  void SetupMatch(std::shared_ptr<const MultiplayerModel> model, int32_t seed);
  void SetSpawner(Spawner spawner) { _spawner = std::move(spawner); }

  bool CanModifyTiles(const std::vector<TileRef>& tiles, int32_t tilesCount, BoardModel::GameType gameType,
                      const LevelModel& levelModel) override;
  void AddCollectibleSetup() override;
  bool TryAddCollectible(const std::vector<TileRef>& freeTiles, TileRef& collectibleTile) override;
  ExtraScoreCollectibleModel::Function GetCollectibleFunction();
  int32_t GetCollectibleValue(ExtraScoreCollectibleModel::Function function);

  // The items of the last board, in the order placed.
  const std::vector<Placement>& Placed() const { return _placed; }

 private:
  std::shared_ptr<const MultiplayerModel> _multiplayerModel;
  int32_t _seed = 0;
  Lanternfold::Utils::SeededRandom _random{0};
  int32_t _pendingCollectibles = 0;
  Spawner _spawner;
  std::vector<Placement> _placed;
};
