/*
 * Gathers the row's state elements at each binding, works out one state from the row's data and
 * hands that same state to each element found.
 */
#include "game/progression/ui/AchievementsListCellVisualStateController.hpp"

#include "game/progression/AchievementModel.hpp"
#include "game/progression/ui/AchievementsListCellData.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

AchievementsVisualState AchievementsListCellVisualStateController::GetVisualState(
    const AchievementsListCellData& data) {
  // A row without an achievement counts as InProgress, so the model is dereferenced only when
  // there is one.
  return data.Achievement ? GetAchievementVisualState(*data.Achievement)
                          : AchievementsVisualState::InProgress;
}

void AchievementsListCellVisualStateController::ModifyVisuals(const AchievementsListCellData& data) {
  // Found again at each binding: an element hidden by the last state is still one of them.
  _childStateComponents.clear();
  GetSceneObject().GetComponentsInChildren(_childStateComponents, true);
  const AchievementsVisualState state = GetVisualState(data);
  for (const auto& component : _childStateComponents)
    if (component) component->UpdateVisualState(state);
}
