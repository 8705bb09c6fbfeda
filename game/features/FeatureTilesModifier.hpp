/*
 * Decides whether a feature may change a board's tiles and passes the work on to the feature's
 * subclass. The component receives the feature's configuration table and forwards it to the
 * modifier, which a subclass may read in InitWithConfig. At board time CanModifyTiles applies the
 * shared conditions before the subclass's own check, and ModifyTilesImpl leads to the subclass's
 * change.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/board/BaseTilesModifier.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "platform/engyn/core/Object.hpp"

// Puts feature T's items on a new board only while the feature is active, unlocked and running;
// each condition is asked only when the ones before it hold.
template <class T>
class FeatureTilesModifier : public Engyn::Object, public BaseTilesModifier {
 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<FeatureTilesModifier<T>>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&FeatureTilesModifier::_feature, OptionalDependency());
    d.Field(&FeatureTilesModifier::_scheduleManager, OptionalDependency());
  }

  // A missing feature refuses, while a missing schedule manager counts as running: an active,
  // unlocked feature without a schedule is decided by the custom check alone.
  bool CanModifyTiles(const std::vector<TileRef>& tiles, int32_t tilesCount, BoardModel::GameType gameType,
                      const LevelModel& levelModel) override {
    return _feature && _feature->IsActive() && _feature->IsUnlocked() &&
           (!_scheduleManager || _scheduleManager->IsScheduleRunning()) &&
           CanModifyTilesCustomCheck(tiles, tilesCount, gameType, levelModel);
  }
  // Reached only once the shared conditions hold, so an override needs to test just what is
  // particular to its feature.
  virtual bool CanModifyTilesCustomCheck(const std::vector<TileRef>& tiles, int32_t tilesCount,
                                         BoardModel::GameType gameType, const LevelModel& levelModel) = 0;
  virtual void InitWithConfig(const Lanternfold::Attributes::AttrDic& featureConfig) { (void)featureConfig; }

 protected:
  // Tests no condition itself; it relies on the caller having had true from CanModifyTiles for the
  // same board.
  void ModifyTilesImpl(const std::vector<TileRef>& tiles, int32_t tilesCount,
                       const LevelModel& levelModel) override {
    ModifyTilesCustomImpl(tiles, tilesCount, levelModel);
  }
  virtual void ModifyTilesCustomImpl(const std::vector<TileRef>& tiles, int32_t tilesCount,
                                     const LevelModel& levelModel) = 0;

  std::shared_ptr<Feature<T>> _feature;
  std::shared_ptr<FeatureScheduleManager<T>> _scheduleManager;
};

// Hands the feature's table to its tiles modifier.
template <class T>
class FeatureComponentBoardModifier : public Engyn::Object, public IFeatureComponent<T> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FeatureComponentBoardModifier<T>>& d) {
    d.Field(&FeatureComponentBoardModifier::_tilesModifier, Lanternfold::Dependency::OptionalDependency());
  }
  void InitWithConfig(const Lanternfold::Attributes::AttrDic& featureConfig) override {
    // A feature without a bound tiles modifier ignores the table and still initialises.
    if (_tilesModifier) _tilesModifier->InitWithConfig(featureConfig);
  }

 protected:
  std::shared_ptr<FeatureTilesModifier<T>> _tilesModifier;
};
