/*
 * Counts the words the player traces in a duel and shows a message with each new count. It listens
 * to the board only while it is both enabled and started, so SetEnabled and Start may come in
 * either order. The board must be set before the later of the two, since Subscribe reads it then
 * and does not try again.
 */
#include "game/multiplayer/ui/MultiplayerComboController.hpp"

#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/ComboMessagesController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void MultiplayerComboController::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (!enabled) {
    // Stops the counting but leaves the count and the object's visibility as they are.
    Unsubscribe();
    return;
  }
  GetSceneObject().SetActive(true);
  if (_started) Subscribe();
}

void MultiplayerComboController::Start() {
  _started = true;
  _comboCount = 0;
  if (_enabled) Subscribe();
}

void MultiplayerComboController::OnDestroy() {
  Unsubscribe();
}

void MultiplayerComboController::Subscribe() {
  // Old subscriptions go first, so a repeated call never counts a word twice, and a board that has
  // gone leaves none behind.
  Unsubscribe();
  auto board = _board.lock();
  if (!board) return;
  // Weakly: the board is the screen's, and this component goes with the screen.
  Engyn::WeakRef<MultiplayerComboController> weak(Engyn::Ref<MultiplayerComboController>(this));
  auto reset = [weak] {
    if (auto self = weak.Lock()) self->ResetCombo();
  };
  _levelSuccess = board->LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe(reset);
  _levelFailed = board->LevelEnd.OnLevelFailedBeforeAnimations().Subscribe(reset);
  if (board->Reveal.WordValidationManager())
    _wordValidated = board->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
        [weak](WordValidationResult result, bool userWritten, const std::string& word) {
          if (auto self = weak.Lock()) self->OnWordValidated(result, userWritten, word);
        });
}

void MultiplayerComboController::Unsubscribe() {
  _wordValidated.Reset();
  _levelSuccess.Reset();
  _levelFailed.Reset();
}

void MultiplayerComboController::OnWordValidated(WordValidationResult result, bool userWritten,
                                                 const std::string&) {
  // The bot's and the opponent's words are entered as not written by the player.
  if (result == WordValidationResult::InBoard && userWritten) ValidWords(1);
}

void MultiplayerComboController::ValidWords(int32_t wordsCount) {
  // Also guards direct calls made while the counter is off.
  if (wordsCount == 0 || !_enabled) return;
  // The count grows even without a message template. Three single words in a row show 1, 2 and 3.
  _comboCount += wordsCount;
  if (!_comboMessagesController) return;
  Engyn::Ref<ComboMessagesController> message =
      Engyn::Instantiate(_comboMessagesController, &GetTransform(), false);
  if (!message) return;
  message->GetSceneObject().SetActive(true);
  message->Animate(_comboCount);
}
