/*
 * Draws the progress toward the active milestone as a bar and a bowl picture. The manager's
 * amounts go to the bar directly, and to the bowl through a percentage that picks an entry in the
 * model's list of pictures.
 */
#include "game/features/ui/WrennaFeatureUIMilestoneProgressComponentController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace WrennaBowlMath {

int32_t FoodPercentage(int32_t currentAmount, int32_t maxAmount) {
  if (maxAmount <= 0) return 100;
  // Rounding up moves a bowl on as soon as it passes a limit: 20 of 200 is 10 and stays in the
  // first range, 21 of 200 is 10.5, becomes 11 and takes the second.
  const double percent = std::ceil(static_cast<double>(currentAmount) / maxAmount * 100.0);
  // The clamp keeps the value within int32_t, since casting a double outside that range is
  // undefined.
  return static_cast<int32_t>(std::clamp(percent, -1.0e9, 1.0e9));
}

int32_t FoodContainerIndex(int32_t percentage) {
  for (size_t i = 0; i < std::size(kFoodContainerRanges); ++i) {
    const Range& range = kFoodContainerRanges[i];
    // Both ends are inclusive and the ranges share 10, so their order decides: 10 matches the
    // first and never reaches the second.
    if (percentage >= range.Start && percentage <= range.Start + range.Length) return static_cast<int32_t>(i);
  }
  return static_cast<int32_t>(std::size(kFoodContainerRanges));
}

}  // namespace WrennaBowlMath

void WrennaFeatureUIMilestoneProgressComponentController::UpdateMilestoneProgress(
    const WrennaMilestoneManager& wrennaMilestonesManager, const WrennaFeatureActiveEventModel& model) {
  const int32_t goal = wrennaMilestonesManager.ActiveMilestoneGoalAmountForUI();
  const int32_t current = wrennaMilestonesManager.ActiveMilestoneCurrentAmountForUI();
  // Just the bar is capped; the bowl gets the full amount, and anything above 70 percent gives the
  // last picture anyway.
  if (_progressBar) _progressBar->Init(std::min(current, goal), goal, 0);
  if (FoodContainerImage) UpdateFoodContainer(current, goal, model.FoodContainersAsset);
}

void WrennaFeatureUIMilestoneProgressComponentController::UpdateFoodContainer(
    int32_t currentAmount, int32_t maxAmount,
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& modelFoodContainersAsset) {
  if (!FoodContainerImage) return;
  const int32_t index =
      WrennaBowlMath::FoodContainerIndex(WrennaBowlMath::FoodPercentage(currentAmount, maxAmount));
  std::string picture;
  // A missing list, a short one or an entry that is not a plain value leaves the name empty.
  if (modelFoodContainersAsset && index < modelFoodContainersAsset->Count()) {
    const auto node = modelFoodContainersAsset->Get(index);
    if (node && node->IsValue()) picture = node->AsValue()->ToString();
  }
  // The old picture stays hidden until the load reports back.
  FoodContainerImage->SetEnabled(false);
  // The callback may run after the popup is gone, so it holds the image weakly and does nothing if
  // it no longer exists.
  Engyn::WeakRef<Engyn::Image> shown(FoodContainerImage);
  TextureLoadManager::LoadTexture(picture, FoodContainerImage, ShowSpinner::FALSE, 0.5f, [shown] {
    if (Engyn::Ref<Engyn::Image> image = shown.Lock()) image->SetEnabled(true);
  });
}
