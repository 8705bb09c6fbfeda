#pragma once
#include <cstdint>
#include <span>
#include <vector>
#include "game/features/ui/WrennaFeatureAnimalAnimationController.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

#include "game/features/ui/WrennaFeatureWidgetInterfaces.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The numbers the chain widget draws, apart from any scene.
namespace WrennaChainMath {
// The bar width of one milestone.
inline constexpr int32_t kSegmentWidth = 100;
// The cat's last stage (adult).
inline constexpr int32_t kLastStage = 2;

// Each milestone takes kSegmentWidth of the bar whatever its size in points; rounded halves to even.
int32_t CalculateProgressBarVisualProgressValue(int32_t collectedPointsTotal,
                                                std::span<const WrennaMilestone> milestones);
// The place of the next milestone in the list (the number claimed); the list's size when absent.
int32_t GetClaimedMilestonesNum(std::span<const WrennaMilestone> milestones, const WrennaMilestone& active);
// The milestones from the start whose segments the points fill, claimed or not.
int32_t GetCompletedNotClaimedMilestonesNum(int32_t points, std::span<const WrennaMilestone> milestones);
// Two claims per stage; a chain longer than the cat's three stages stays adult.
int32_t GetAnimalIndex(int32_t claimedMilestones);
}  // namespace WrennaChainMath

// The chain: its bar, the ovals of reached milestones, the checkmarks and hidden rewards of claimed
// ones, and the cat at the stage the claims reached. In each container position 0 is the chain's
// start and position p belongs to milestone p (texts: p - 1); missing positions are skipped.
class WrennaFeatureUIProgressComponentController : public Engyn::Behaviour,
                                                   public IWrennaFeatureProgressComponentController {
  ENGYN_TYPE(WrennaFeatureUIProgressComponentController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("MilestonesImagesContainer", MilestonesImagesContainer);
    v("MilestonesCheckmarkImages", MilestonesCheckmarkImages);
    v("MilestonesRewardsTexts", MilestonesRewardsTexts);
    v("MilestonesOvalsContainer", MilestonesOvalsContainer);
    v("_progressBar", _progressBar);
    v("_spineAnimationController", _spineAnimationController);
  }

  void UpdateProgress(std::span<const WrennaMilestone> milestones, const WrennaMilestone& activeMilestone,
                      const WrennaMilestoneManager& wrennaMilestoneManager,
                      const WrennaFeatureActiveEventModel& model) override;

  Engyn::Ref<Engyn::SceneObject> MilestonesImagesContainer;
  Engyn::Ref<Engyn::SceneObject> MilestonesCheckmarkImages;
  Engyn::Ref<Engyn::SceneObject> MilestonesRewardsTexts;
  Engyn::Ref<Engyn::SceneObject> MilestonesOvalsContainer;

 private:
  void HandleProgressOvals(int32_t reached);
  void HandleCheckmarksImages(int32_t claimedMilestones);
  void HandleMilestonesRewardsImages(int32_t claimedMilestones);
  void HandleMilestonesRewardsTexts(int32_t claimedMilestones);
  void HandleAnimation(int32_t claimedMilestones, const WrennaFeatureActiveEventModel& model);

  Engyn::Ref<ProgressBar> _progressBar;
  Engyn::Ref<WrennaFeatureAnimalAnimationController> _spineAnimationController;
};

// The elements of a container (below it, not itself), in hierarchy order, inactive ones included.
template <class T>
std::vector<Engyn::Ref<T>> WrennaContainerElements(const Engyn::Ref<Engyn::SceneObject>& container);
