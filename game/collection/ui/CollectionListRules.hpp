#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/collection/ui/RegionListItemDataModel.hpp"

class AnimalDataModel;
class RegionDataModel;
class RegionManager;
class SavingAnimalModel;

// The orders, counts and sizes the collection's lists and popups show, apart from their views.
class CollectionListRules {
 public:
  static constexpr float kMinProgressBar = 70.f;
  static constexpr float kRollLead = 100.f;
  static constexpr float kRollSecondsPer100 = 0.425f;

  // The region cards: the region being rescued first, then those with rescued animals, the
  // completed, the unlocked and the locked ones, table order within each group. Disabled regions
  // and regions without animals are not listed.
  static std::vector<RegionListItemDataModel> SortRegionList(
      const std::vector<std::shared_ptr<RegionDataModel>>& regions, const RegionManager& regionManager,
      const SavingAnimalModel* rescue);
  // A card's bar: its share of the container, at least the minimum once anything is rescued. A
  // region without animals has no bar.
  static float ProgressBarWidth(float containerWidth, int32_t rescued, int32_t total);
  // The animal tiles: the one being rescued first, then the rescued ones and then the others, each
  // by sort order from the highest.
  static std::vector<std::shared_ptr<AnimalDataModel>> OrderAnimals(
      const std::vector<std::shared_ptr<AnimalDataModel>>& animals, const SavingAnimalModel* rescue);
  // Rows of two tiles.
  static int32_t RowCount(int32_t animals);
  // The progress marker at earned / required of the bar; at 0 when nothing is required.
  static float ProgressMarkerX(int32_t earned, int32_t required, float width);
  // The description roll: where it starts (above the viewport) and how long it takes.
  static float RollStart(float viewportHeight, float contentY);
  static float RollDuration(float start);
};
