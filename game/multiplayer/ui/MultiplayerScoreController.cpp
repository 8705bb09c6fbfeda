/*
 * Keeps a score and writes it to the label when there is one.
 */
#include "game/multiplayer/ui/MultiplayerScoreController.hpp"

#include <string>

void MultiplayerScoreController::SetScore(int64_t score) {
  _score = score;
  if (_scoreLabel) _scoreLabel->SetText(std::to_string(score));
}
