/*
 * Answers the icon's reward question by two tests in turn: a positive balance of the wheel theme's
 * cost resource settles it, otherwise the milestones decide. A service missing for one test does
 * not stop the other.
 */
#include "game/features/ui/TriviaFeatureSagaMapIconComponent.hpp"

#include "game/features/FeatureMilestonesManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "game/store/SpinningWheelTheme.hpp"

bool TriviaFeatureSagaMapIconComponent::IsRewardToCollect() const {
  if (_gameModel && _gameModel->SpinningWheelModel() && _triviaActiveModel && _playerModel) {
    SpinningWheelThemePtr theme =
        _gameModel->SpinningWheelModel()->GetTheme(_triviaActiveModel->SpinningWheelId);
    if (theme && _playerModel->Resources().Get(theme->Cost()) > 0) return true;
  }
  const auto& milestones = _bucketManager ? _bucketManager->FeatureMilestonesManager() : nullptr;
  // The emptiness test comes first, so an event without milestones never counts as having one to
  // claim.
  return milestones && !milestones->Milestones().empty() && milestones->HasPendingMilestoneToClaim();
}
