/*
 * Builds a feature's milestone bar by cloning a segment and a mark for each milestone, then gives
 * the progress bar the goals together with the x positions of the marks. Init starts from
 * ClearLists, so it can be called again with another manager. PlayTo later moves the bar and
 * completes the mark whose data has the same id.
 */
#include "game/features/ui/FeatureMilestonesBarController.hpp"

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {

// A copy under the template's own parent, at the origin and unrotated.
template <class C>
Engyn::Ref<C> CloneBeside(const Engyn::Ref<C>& original) {
  if (!original) return {};
  Engyn::Ref<C> clone = Engyn::Instantiate(original, original->GetTransform().Parent());
  if (!clone) return {};
  // Init hides the templates once it has cloned them, so on a second Init the copy comes from a
  // hidden object and has to be shown.
  clone->GetSceneObject().SetActive(true);
  clone->GetTransform().SetLocalPosition(Engyn::Vector3(0.f, 0.f, 0.f));
  clone->GetTransform().SetLocalRotation(Engyn::Quaternion::identity());
  return clone;
}

}  // namespace

void FeatureMilestonesBarController::Init(std::shared_ptr<FeatureMilestonesManager> milestonesManager) {
  _milestonesManager = std::move(milestonesManager);
  // Cleared before the null check: a null manager still removes the old segments and marks.
  ClearLists();
  if (!_milestonesManager) return;
  std::vector<int32_t> goals;
  for (const auto& milestone : _milestonesManager->Milestones()) {
    CreateMilestone(milestone);
    goals.push_back(milestone->Goal);
  }
  // The templates are only patterns and would otherwise stand among their clones.
  if (_backgroundBarObject) _backgroundBarObject->GetSceneObject().SetActive(false);
  if (_featureMilestoneObject) _featureMilestoneObject->GetSceneObject().SetActive(false);
  std::vector<float> positions;
  // Read after CreateMilestone, since a clone starts at the origin and is placed by its own Init.
  // The order matches goals, entry for entry.
  for (const auto& mark : _featureMilestoneObjectList)
    positions.push_back(mark->GetTransform().LocalPosition().x);
  // The bar needs a mark per milestone and at least one: a table without milestones (or a mark
  // template) leaves it as it is.
  if (!_progressBar || goals.empty() || positions.size() != goals.size()) return;
  _progressBar->Init(_milestonesManager->MilestonePoints(), goals, positions);
}

void FeatureMilestonesBarController::CreateMilestone(const std::shared_ptr<FeatureMilestoneData>& data) {
  if (!data) return;
  if (Engyn::Ref<UiAssetController> segment = CloneBeside(_backgroundBarObject)) {
    segment->Init(data->BackgroundUI);
    segment->SetValues();
    _backgroundObjectsList.push_back(segment);
  }
  if (Engyn::Ref<FeatureMilestoneObjectController> mark = CloneBeside(_featureMilestoneObject)) {
    // Compares goals, not ids: with 20 claimed, the marks for 10 and 20 start as received and the
    // one for 30 as waiting.
    const bool claimed =
        _milestonesManager && _milestonesManager->MilestoneStorageData().MilestoneGoalClaimed >= data->Goal;
    mark->Init(data, claimed);
    _featureMilestoneObjectList.push_back(mark);
  }
}

void FeatureMilestonesBarController::PlayTo(
    int32_t milestone, std::function<void()> onFinish,
    const std::shared_ptr<FeatureMilestoneData>& featureMilestoneData) {
  // Without a bar onFinish is called at once, so a caller waiting on it still goes on.
  if (_progressBar)
    _progressBar->SetValueAnimated(milestone, std::move(onFinish));
  else if (onFinish)
    onFinish();
  // Starts along with the bar's animation and does not wait for its end.
  if (featureMilestoneData) AnimateMilestone(*featureMilestoneData);
}

void FeatureMilestonesBarController::AnimateMilestone(const FeatureMilestoneData& data) {
  for (const auto& mark : _featureMilestoneObjectList)
    if (mark && mark->Data() && mark->Data()->Id == data.Id) mark->Complete();
}

void FeatureMilestonesBarController::ClearLists() {
  // A Ref whose object is already gone is skipped. The whole scene object is destroyed, not just
  // the component.
  for (const auto& segment : _backgroundObjectsList)
    if (segment) Engyn::Destroy(&segment->GetSceneObject());
  for (const auto& mark : _featureMilestoneObjectList)
    if (mark) Engyn::Destroy(&mark->GetSceneObject());
  _backgroundObjectsList.clear();
  _featureMilestoneObjectList.clear();
}
