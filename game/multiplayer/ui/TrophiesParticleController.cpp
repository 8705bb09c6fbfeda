/*
 * Starts the inherited particle animation for a trophy score, with this controller's own scene
 * references and sound.
 */
#include "game/multiplayer/ui/TrophiesParticleController.hpp"

void TrophiesParticleController::Animate(int score, FinishCallback onFinish) {
  Init(score, std::move(onFinish), _resourceIcons, _topBarController, _travelScorePrefab, _particleLabel,
       QPResourcesUtils::ResourceType::MULTI_PLAYER_TROPHIES, false, kSound);
}
