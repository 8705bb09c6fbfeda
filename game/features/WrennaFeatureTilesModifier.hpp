#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/SeededRandom.hpp"
#include "game/features/FeatureTilesModifier.hpp"
#include "game/features/WrennaCollectibleModel.hpp"
#include "game/features/WrennaFeatureModel.hpp"
#include "game/model/PlayerModel.hpp"

class WrennaFeature;

// Puts the cat's food on a new board while the event runs: on the campaign level in progress and
// on every other board kind, never on a replay of a completed campaign level. The same level
// gets the same tiles each time its board is built.
class WrennaFeatureTilesModifier : public FeatureTilesModifier<WrennaFeature> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<WrennaFeatureTilesModifier>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Base<FeatureTilesModifier<WrennaFeature>>();
    d.Field(&WrennaFeatureTilesModifier::_featureModel, OptionalDependency());
    d.Field(&WrennaFeatureTilesModifier::_playerModel, OptionalDependency());
  }

  bool CanModifyTilesCustomCheck(const std::vector<TileRef>& tiles, int32_t tilesCount,
                                 BoardModel::GameType gameType, const LevelModel& levelModel) override;
  bool IsSagaMaxLevel(BoardModel::GameType gameType, const LevelModel& levelModel) const;
  // min(max(nearest-even(share x all tiles), minimum), free tiles).
  int32_t GetCollectibleAmount(int32_t allTilesCount, int32_t freeTilesCount) const;
  static TileRef PickTileForCollectible(std::vector<TileRef>& freeTiles,
                                        Lanternfold::Utils::SeededRandom& random);
  static std::shared_ptr<WrennaCollectibleModel> CreateCollectibleModel(Engyn::Vector2Int pos);

 protected:
  void ModifyTilesCustomImpl(const std::vector<TileRef>& tiles, int32_t tilesCount,
                             const LevelModel& levelModel) override;

 private:
  std::shared_ptr<WrennaFeatureModel> _featureModel;
  std::shared_ptr<PlayerModel> _playerModel;
};
