/*
 * Links one box's button and animator to events that carry the box's index. Init wires both and
 * starts the idle bounce; the other methods pass straight through to the animator and do nothing
 * without one.
 */
#include "game/model/ui/RewardPackController.hpp"

#include "game/model/ui/RewardPackAnimator.hpp"
#include "platform/engyn/controls/Button.hpp"

void RewardPackController::Init(int index, float delayMultiplier) {
  _packIndex = index;
  if (_selectButton) {
    // Cleared first, so a repeated Init leaves a single listener and one click raises one event.
    _selectButton->OnClick().RemoveAllListeners();
    _selectButton->OnClick().AddListener([this] { OnSelected.Raise(_packIndex); });
  }
  if (!_rewardAnimator) return;
  _highlightSubscription = _rewardAnimator->OnHighlightCompleted.Subscribe(
      Engyn::Action<>::Keyed(this, "highlight", [this] { OnHighlightCompleted.Raise(_packIndex); }));
  _rewardAnimator->Init(delayMultiplier);
  _rewardAnimator->PlayIdle();
}

void RewardPackController::DoHighlight() {
  if (_rewardAnimator) _rewardAnimator->PlayHighlight();
}

void RewardPackController::DoHide() {
  if (_rewardAnimator) _rewardAnimator->PlayOutro();
}

void RewardPackController::Hide() {
  if (_rewardAnimator) _rewardAnimator->Hide();
}
