/*
 * Passes popup updates on to the widgets below each controller's object. The three methods work
 * alike: they look widgets up by interface and forward their arguments unchanged, keeping no list
 * between calls.
 */
#include "game/features/ui/WrennaFeatureUIModifiers.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void WrennaFeatureUIStateController::ModifyVisuals(WrennaFeatureVisualState state) {
  // The true argument brings in inactive objects; without it a widget that switched itself off
  // could not be switched on again.
  for (const auto& widget :
       GetSceneObject().GetComponentsInChildren<IWrennaFeatureStateComponentController>(true))
    widget->UpdateVisualState(state);
}

// The active milestone travels by reference all the way, never copied, because the chain widget
// finds its place in the list by address.
void WrennaFeatureUIProgressController::ModifyProgress(std::span<const WrennaMilestone> milestones,
                                                       const WrennaMilestone& activeMilestone,
                                                       const WrennaMilestoneManager& wrennaMilestoneManager,
                                                       const WrennaFeatureActiveEventModel& model) {
  for (const auto& widget :
       GetSceneObject().GetComponentsInChildren<IWrennaFeatureProgressComponentController>(true))
    widget->UpdateProgress(milestones, activeMilestone, wrennaMilestoneManager, model);
}

void WrennaFeatureUIMilestoneProgressController::ModifyMilestoneProgress(
    const WrennaMilestoneManager& wrennaMilestonesManager, const WrennaFeatureActiveEventModel& model) {
  for (const auto& widget :
       GetSceneObject().GetComponentsInChildren<IWrennaFeatureMilestoneProgressComponentController>(true))
    widget->UpdateMilestoneProgress(wrennaMilestonesManager, model);
}
