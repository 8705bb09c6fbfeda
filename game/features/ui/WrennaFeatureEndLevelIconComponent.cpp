/*
 * Offers the end-level icon and decides when it may show. IsActive combines the feature, its
 * schedule and any unclaimed milestone, and IconTemplate hands out the prefab's scene object.
 */
#include "game/features/ui/WrennaFeatureEndLevelIconComponent.hpp"

#include "game/features/ui/WrennaEndLevelInfoIconController.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

bool WrennaFeatureEndLevelIconComponent::IsActive() const {
  // All three services may be null, so they are tested before use.
  if (!_feature || !_scheduleManager || !_milestoneManager || !_feature->IsActive() ||
      !_feature->IsUnlocked())
    return false;
  const WrennaMilestone* pending = nullptr;
  // A running schedule is enough; the milestone query runs only without one, and its output is not
  // used.
  return _scheduleManager->IsScheduleRunning() || _milestoneManager->TryGetMilestonePendingClaim(pending);
}

Engyn::Ref<Engyn::SceneObject> WrennaFeatureEndLevelIconComponent::IconTemplate() const {
  Engyn::Ref<WrennaEndLevelInfoIconController> icon = WrennaEndLevelInfoIconController::LoadPrefab();
  return icon ? Engyn::Ref<Engyn::SceneObject>(&icon->GetSceneObject()) : Engyn::Ref<Engyn::SceneObject>();
}
