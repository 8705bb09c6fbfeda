/*
 * Turns word validation results into short texts over the board. Init stores the validator and
 * subscribes to it; each result then passes through MessageFor, and those with a key are shown for
 * a limited time. The select-a-tile prompt takes a separate path: it stays up until it is hidden
 * by the id kept when it was shown.
 */
#include "game/board/ui/BoardTextFeedbackController.hpp"

#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board/IWordValidator.hpp"
#include "game/board/WordRules.hpp"

using Result = WordValidationResult;

void BoardTextFeedbackController::Init(IWordValidator* wordValidator) {
  _wordValidator = wordValidator;
  if (_textFeedbackController) _textFeedbackController->Init();
  RegisterEvents();
}

void BoardTextFeedbackController::RegisterEvents() {
  // Dropped before the null check, so a second Init without a validator also ends the reports of
  // the earlier one.
  ClearEvents();
  if (_wordValidator)
    _validatedSubscription = _wordValidator->OnWordValidated().Subscribe(
        [this](Result result, bool userWritten, const std::string& word) {
          OnWordValidated(result, userWritten, word);
        });
}

void BoardTextFeedbackController::ClearEvents() {
  _validatedSubscription.Reset();
}

const char* BoardTextFeedbackController::MessageFor(Result result) {
  switch (result) {
    case Result::InBonusAlready:
      return _kWordAlreadyFoundMsg;
    case Result::BonusCanNotBeCollected:
      return _kBonusWordCanNotBeCollectedTid;
    case Result::BlockedWord:
      return _kWordBlockedMsg;
    case Result::Offensive:
      return _kOffensiveWordFoundTid;
    default:
      // A word already on the board shows by its tiles' shake.
      return nullptr;
  }
}

// The word and whether the user wrote it are ignored; the result alone picks the text.
void BoardTextFeedbackController::OnWordValidated(Result result, bool, const std::string&) {
  const char* message = MessageFor(result);
  if (message && _textFeedbackController) _textFeedbackController->ShowForTime(message);
}

void BoardTextFeedbackController::ShowSelectPowerUpMessage() {
  if (_textFeedbackController) _selectMessageId = _textFeedbackController->ShowIndefinitely(_kSelectTileMsg);
}

void BoardTextFeedbackController::HideSelectPowerUpMessage() {
  // The id comes from the last ShowSelectPowerUpMessage call; before the first one it is still -1.
  if (_textFeedbackController) _textFeedbackController->Hide(_selectMessageId);
}

// The subscribed lambda holds a raw this, so the subscription must end with the component.
void BoardTextFeedbackController::OnDestroy() {
  ClearEvents();
}
