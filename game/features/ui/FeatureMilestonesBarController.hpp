#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/ui/FeatureMilestoneObjectController.hpp"
#include "game/shell/ui/MilestoneProgressBar.hpp"
#include "game/shell/ui/UiAssetController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A feature's progress bar with a segment and a mark per milestone, made from two templates
// beside them.
class FeatureMilestonesBarController : public Engyn::Behaviour {
  ENGYN_TYPE(FeatureMilestonesBarController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_progressBar", _progressBar);
    v("_backgroundBarObject", _backgroundBarObject);
    v("_featureMilestoneObject", _featureMilestoneObject);
  }

  // The segments and marks made again from the manager's milestones; without milestones the bar
  // is left as it is.
  void Init(std::shared_ptr<FeatureMilestonesManager> milestonesManager);
  void CreateMilestone(const std::shared_ptr<FeatureMilestoneData>& data);
  // The bar animated to the point count; the marks of the milestone given complete.
  void PlayTo(int32_t milestone, std::function<void()> onFinish = {},
              const std::shared_ptr<FeatureMilestoneData>& featureMilestoneData = nullptr);
  void ClearLists();

  const std::vector<Engyn::Ref<UiAssetController>>& BackgroundObjects() const {
    return _backgroundObjectsList;
  }
  const std::vector<Engyn::Ref<FeatureMilestoneObjectController>>& MilestoneObjects() const {
    return _featureMilestoneObjectList;
  }

 private:
  void AnimateMilestone(const FeatureMilestoneData& data);

  Engyn::Ref<MilestoneProgressBar> _progressBar;
  Engyn::Ref<UiAssetController> _backgroundBarObject;
  Engyn::Ref<FeatureMilestoneObjectController> _featureMilestoneObject;
  std::shared_ptr<FeatureMilestonesManager> _milestonesManager;
  std::vector<Engyn::Ref<UiAssetController>> _backgroundObjectsList;
  std::vector<Engyn::Ref<FeatureMilestoneObjectController>> _featureMilestoneObjectList;
};
