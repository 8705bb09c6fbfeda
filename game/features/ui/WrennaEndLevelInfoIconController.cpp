/*
 * Fills in the end-of-level icon once, from Start: the points text, then the picture, then the
 * button's animation. Each loader returns early if its view part or service is missing, so one can
 * fail without stopping the other.
 */
#include "game/features/ui/WrennaEndLevelInfoIconController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/shell/ShowSpinner.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void WrennaEndLevelInfoIconController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<WrennaEndLevelInfoIconController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&WrennaEndLevelInfoIconController::_milestoneManager, OptionalDependency());
  d.Field(&WrennaEndLevelInfoIconController::_activeEventModel, OptionalDependency());
}

Engyn::Ref<WrennaEndLevelInfoIconController> WrennaEndLevelInfoIconController::LoadPrefab() {
  return Engyn::Resources::Load<WrennaEndLevelInfoIconController>(kTemplateName);
}

std::string WrennaEndLevelInfoIconController::PointsText(int32_t currentAmount, int32_t goalAmount) {
  // Only the upper end is capped: 18 points toward 15 give "15/15", while a negative amount would
  // appear as it is.
  return std::to_string(std::min(currentAmount, goalAmount)) + "/" + std::to_string(goalAmount);
}

void WrennaEndLevelInfoIconController::Start() {
  // The level-complete popup copies the icon from its template, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  // Must follow the injection, since both loaders give up while their service pointers are null.
  LoadPoints();
  LoadIcon();
  UiEffects::PlayAnimation(_buttonAnimation);
}

void WrennaEndLevelInfoIconController::LoadPoints() {
  if (!_pointsLabel || !_milestoneManager) return;
  _pointsLabel->SetText(PointsText(_milestoneManager->ActiveMilestoneCurrentAmountForUI(),
                                   _milestoneManager->ActiveMilestoneGoalAmountForUI()));
}

void WrennaEndLevelInfoIconController::LoadIcon() {
  if (!_icon || !_activeEventModel) return;
  // Hidden until the texture arrives, so the template's own picture doesn't show in the meantime.
  _icon->SetEnabled(false);
  // The popup can close before the load ends. The weak reference lets the callback notice that
  // instead of keeping the image alive.
  Engyn::WeakRef<Engyn::Image> shown(_icon);
  TextureLoadManager::LoadTexture(_activeEventModel->CurrencyIcon64, _icon, ShowSpinner::FALSE, 0.5f,
                                  [shown] {
                                    if (Engyn::Ref<Engyn::Image> image = shown.Lock())
                                      image->SetEnabled(true);
                                  });
}
