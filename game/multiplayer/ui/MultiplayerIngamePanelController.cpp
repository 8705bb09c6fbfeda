/*
 * Resets one side's panel for a match, then shows each score it is given, skipping widgets that
 * are not set.
 */
#include "game/multiplayer/ui/MultiplayerIngamePanelController.hpp"

void MultiplayerIngamePanelController::Init(const std::string& playerName, const Engyn::Color& color,
                                            const Engyn::Ref<Engyn::Texture2D>& picture,
                                            const std::string& pictureUrl, const std::string& avatarId) {
  // Set directly, not through SetScore, so that the opening 0 does not trigger the effect.
  _value = 0;
  if (_score) _score->SetText("0");
  if (_background) _background->SetColor(color);
  if (_portrait) _portrait->Init(playerName, color, picture, pictureUrl, avatarId);
}

void MultiplayerIngamePanelController::SetScore(int32_t score) {
  _value = score;
  if (_score) _score->SetText(std::to_string(score));
  if (_effectToTrigger) {
    // Switching on an object that is already on would change nothing.
    _effectToTrigger->SetActive(false);
    _effectToTrigger->SetActive(true);
  }
}
