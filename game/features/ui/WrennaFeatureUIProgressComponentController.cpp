/*
 * Redraws the whole milestone chain from the points and the active milestone. UpdateProgress first
 * turns them into plain numbers with WrennaChainMath, then hands these to one helper per
 * container, to the cat and to the bar. Reached milestones drive the ovals, while claimed ones
 * drive the checkmarks, rewards and cat. Nothing is remembered between calls, so each helper sets
 * both the shown and the hidden elements.
 */
#include "game/features/ui/WrennaFeatureUIProgressComponentController.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/features/ui/WrennaFeatureAnimalAnimationController.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Searching from each child rather than from the container keeps the container's own component out
// of the result, where it would shift every position by one.
template <class T>
std::vector<Engyn::Ref<T>> WrennaContainerElements(const Engyn::Ref<Engyn::SceneObject>& container) {
  std::vector<Engyn::Ref<T>> out;
  if (!container) return out;
  for (const auto& child : container->GetTransform().Children())
    if (child) child->GetComponentsInChildren(out, true);
  return out;
}
// The template's body lives in this source file, so an element type used elsewhere needs its own
// instantiation here to link.
template std::vector<Engyn::Ref<Engyn::Image>> WrennaContainerElements<Engyn::Image>(
    const Engyn::Ref<Engyn::SceneObject>&);
template std::vector<Engyn::Ref<Engyn::TextLabel>> WrennaContainerElements<Engyn::TextLabel>(
    const Engyn::Ref<Engyn::SceneObject>&);

namespace WrennaChainMath {

// Goals are running totals, so a segment's size is its goal less the one before. With goals 10 and
// 30 and 15 points, the first segment takes 10 points and gives 100; the 5 left of 20 give 25, and
// the result is 125.
int32_t CalculateProgressBarVisualProgressValue(int32_t collectedPointsTotal,
                                                std::span<const WrennaMilestone> milestones) {
  double remaining = collectedPointsTotal;
  int32_t previousGoal = 0;
  double sum = 0;
  for (const WrennaMilestone& milestone : milestones) {
    const double size = static_cast<double>(milestone.Goal()) - previousGoal;
    previousGoal = milestone.Goal();
    if (remaining >= size) {
      sum += kSegmentWidth;
      remaining -= size;
    } else if (remaining >= 1) {
      sum += remaining / size * kSegmentWidth;
      break;
    }
  }
  return static_cast<int32_t>(ProgressBarMath::RoundHalfEven(sum));
}

// Compares addresses, not contents: the active milestone must be an element of this very list. A
// copy of it would count as absent and make every milestone look claimed.
int32_t GetClaimedMilestonesNum(std::span<const WrennaMilestone> milestones, const WrennaMilestone& active) {
  for (size_t i = 0; i < milestones.size(); ++i)
    if (&milestones[i] == &active) return static_cast<int32_t>(i);
  return static_cast<int32_t>(milestones.size());
}

// With goals 10, 30 and 60 and 35 points, the segments of 10 and 20 are filled, the 5 left do not
// fill the 30, and the result is 2.
int32_t GetCompletedNotClaimedMilestonesNum(int32_t points, std::span<const WrennaMilestone> milestones) {
  int64_t remaining = points;
  int32_t previousGoal = 0;
  int32_t reached = 0;
  for (const WrennaMilestone& milestone : milestones) {
    // Widened first, so the difference of two goals cannot overflow.
    const int64_t size = static_cast<int64_t>(milestone.Goal()) - previousGoal;
    previousGoal = milestone.Goal();
    if (remaining < size) break;
    remaining -= size;
    ++reached;
  }
  return reached;
}

// 0 or 1 claims give stage 0, 2 or 3 give stage 1, and 4 or more give stage 2.
int32_t GetAnimalIndex(int32_t claimedMilestones) {
  return std::clamp(claimedMilestones / 2, 0, kLastStage);
}

}  // namespace WrennaChainMath

namespace {

template <class T>
void SetActiveAt(const std::vector<Engyn::Ref<T>>& elements, int32_t index, bool active) {
  // Takes any index, so callers may count past the end when the template has fewer elements than
  // the chain has milestones.
  if (index < 0 || index >= static_cast<int32_t>(elements.size()) || !elements[index]) return;
  elements[index]->GetSceneObject().SetActive(active);
}

// Hides positions 1 on, then shows 1 to `count`.
template <class T>
void ShowFirst(const std::vector<Engyn::Ref<T>>& elements, int32_t count) {
  // Hiding comes first so that elements shown by an earlier, larger count do not linger. Position
  // 0 is left as the template has it.
  for (int32_t i = 1; i < static_cast<int32_t>(elements.size()); ++i) SetActiveAt(elements, i, false);
  for (int32_t i = 1; i <= count; ++i) SetActiveAt(elements, i, true);
}

// Falls back to 1 when the scale list is missing, too short or holds no plain value at the stage.
float ScaleAt(const WrennaFeatureActiveEventModel& model, int32_t stage) {
  const auto& scales = model.AnimationsScale;
  if (!scales || stage >= scales->Count()) return 1.f;
  const auto node = scales->Get(stage);
  return node && node->IsValue() ? node->AsValue()->ToFloat() : 1.f;
}

}  // namespace

void WrennaFeatureUIProgressComponentController::UpdateProgress(
    std::span<const WrennaMilestone> milestones, const WrennaMilestone& activeMilestone,
    const WrennaMilestoneManager& wrennaMilestoneManager, const WrennaFeatureActiveEventModel& model) {
  const int32_t points = wrennaMilestoneManager.MilestonePoints;
  const int32_t barValue = WrennaChainMath::CalculateProgressBarVisualProgressValue(points, milestones);
  const int32_t claimed = WrennaChainMath::GetClaimedMilestonesNum(milestones, activeMilestone);
  HandleProgressOvals(WrennaChainMath::GetCompletedNotClaimedMilestonesNum(points, milestones));
  HandleCheckmarksImages(claimed);
  HandleMilestonesRewardsImages(claimed);
  HandleMilestonesRewardsTexts(claimed);
  HandleAnimation(claimed, model);
  // The maximum uses the same width per milestone as the value: three milestones make a bar of
  // 300.
  if (_progressBar)
    _progressBar->Init(barValue, static_cast<int32_t>(milestones.size()) * WrennaChainMath::kSegmentWidth, 0);
}

void WrennaFeatureUIProgressComponentController::HandleProgressOvals(int32_t reached) {
  ShowFirst(WrennaContainerElements<Engyn::Image>(MilestonesOvalsContainer), reached);
}

void WrennaFeatureUIProgressComponentController::HandleCheckmarksImages(int32_t claimedMilestones) {
  ShowFirst(WrennaContainerElements<Engyn::Image>(MilestonesCheckmarkImages), claimedMilestones);
}

void WrennaFeatureUIProgressComponentController::HandleMilestonesRewardsImages(int32_t claimedMilestones) {
  const auto images = WrennaContainerElements<Engyn::Image>(MilestonesImagesContainer);
  // All are shown again first, as an earlier call may have hidden some. With 3 claims the loop
  // below then hides positions 1 and 3, and 2 stays.
  for (int32_t i = 1; i < static_cast<int32_t>(images.size()); ++i) SetActiveAt(images, i, true);
  // The reward pictures of claimed milestones go; the cat's stages at even places stay.
  for (int32_t i = 1; i <= claimedMilestones; i += 2) SetActiveAt(images, i, false);
}

void WrennaFeatureUIProgressComponentController::HandleMilestonesRewardsTexts(int32_t claimedMilestones) {
  const auto texts = WrennaContainerElements<Engyn::TextLabel>(MilestonesRewardsTexts);
  // Texts have no start element, so text i belongs to milestone i + 1: with 2 claims, texts 0 and
  // 1 are hidden and the rest shown.
  for (int32_t i = 0; i < static_cast<int32_t>(texts.size()); ++i)
    SetActiveAt(texts, i, i >= claimedMilestones);
}

void WrennaFeatureUIProgressComponentController::HandleAnimation(int32_t claimedMilestones,
                                                                 const WrennaFeatureActiveEventModel& model) {
  if (!_spineAnimationController) return;
  // The stage is between 0 and kLastStage, and the model's assets and sound ids are indexed with
  // it directly, so both need an entry for each stage. Raising kLastStage means extending them
  // too.
  const int32_t stage = WrennaChainMath::GetAnimalIndex(claimedMilestones);
  _spineAnimationController->LoadSkeletonAndSounds(model.AnimationsAssets[stage], model.AnimationDefaultAsset,
                                                   model.SoundsAnimationIds[stage], ScaleAt(model, stage));
}
