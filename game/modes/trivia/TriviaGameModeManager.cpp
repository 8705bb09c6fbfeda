/*
 * Prefers trivia's own back board and time limits, with the base class as fallback, and routes a
 * quit either straight out or through a confirmation.
 */
#include "game/modes/trivia/TriviaGameModeManager.hpp"

#include "game/features/TriviaFeature.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

Engyn::Ref<Engyn::RectTransform> TriviaGameModeView::BackBoard() const {
  return _backBoard ? _backBoard : GameModeView::BackBoard();
}

int32_t TriviaGameModeManager::TimeLeftRedSeconds() const {
  return _services.Feature ? _services.Feature->TimeLeftRedSeconds : GameModeManager::TimeLeftRedSeconds();
}

int32_t TriviaGameModeManager::TimeLeftWarningSfxSeconds() const {
  return _services.Feature ? _services.Feature->TimeLeftWarningSfxSeconds
                           : GameModeManager::TimeLeftWarningSfxSeconds();
}

void TriviaGameModeManager::QuitLevel(bool playerDriven, const std::function<void()>& onQuitLevel) {
  // Holds copies of both callbacks, so a confirmation can run it after QuitLevel has returned.
  auto leave = [trackQuit = _services.TrackQuit, onQuitLevel] {
    if (trackQuit) trackQuit();
    if (onQuitLevel) onQuitLevel();
  };
  // Without a QuestionIndex callback the index counts as 0, which leaves without asking.
  const int32_t index = _services.QuestionIndex ? _services.QuestionIndex() : 0;
  if (index != 0 && playerDriven && _services.ConfirmExit) {
    _services.ConfirmExit(index, std::move(leave));
    return;
  }
  leave();
}
