/*
 * Ties the badge's pulse sequence to the component's life: built in Start, played and paused as
 * the component is enabled and disabled, and killed on destruction.
 */
#include "game/social/ui/NewBadgeAnimationController.hpp"

#include "game/shell/ui/RewardButtonAnimator.hpp"

void NewBadgeAnimationController::Start() {
  if (_newBadgeContainer) RewardButtonAnimator::Animate(_rewardSequence, _newBadgeContainer->GetTransform());
}

void NewBadgeAnimationController::OnEnable() {
  RewardButtonAnimator::Play(_rewardSequence);
}

void NewBadgeAnimationController::OnDisable() {
  RewardButtonAnimator::Pause(_rewardSequence);
}

void NewBadgeAnimationController::OnDestroy() {
  RewardButtonAnimator::Kill(_rewardSequence);
}
