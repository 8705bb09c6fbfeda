#pragma once
#include <cstdint>
#include "game/shell/ui/ProgressBar.hpp"
#include "platform/engyn/ui/Image.hpp"

#include "framework/attributes/AttrList.hpp"
#include "game/features/ui/WrennaFeatureWidgetInterfaces.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The bowl's three fillings by percent: [0, 10] the first, (10, 70] the second, above the third.
namespace WrennaBowlMath {
struct Range {
  int32_t Start;
  int32_t Length;
};
inline constexpr Range kFoodContainerRanges[] = {{0, 10}, {10, 60}};

// The ceiling of current / goal in percent; a goal of 0 or less (two milestones on one goal) is a
// full bowl rather than 0 / 0.
int32_t FoodPercentage(int32_t currentAmount, int32_t maxAmount);
// The entry of "food_containers" for the percentage: the first range holding it, else the last.
int32_t FoodContainerIndex(int32_t percentage);
}  // namespace WrennaBowlMath

// The progress toward the next milestone: its bar (capped at the goal) and the food bowl.
class WrennaFeatureUIMilestoneProgressComponentController
    : public Engyn::Behaviour,
      public IWrennaFeatureMilestoneProgressComponentController {
  ENGYN_TYPE(WrennaFeatureUIMilestoneProgressComponentController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_progressBar", _progressBar);
    v("FoodContainerImage", FoodContainerImage);
  }

  void UpdateMilestoneProgress(const WrennaMilestoneManager& wrennaMilestonesManager,
                               const WrennaFeatureActiveEventModel& model) override;
  void UpdateFoodContainer(
      int32_t currentAmount, int32_t maxAmount,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& modelFoodContainersAsset);

  Engyn::Ref<Engyn::Image> FoodContainerImage;

 private:
  Engyn::Ref<ProgressBar> _progressBar;
};
