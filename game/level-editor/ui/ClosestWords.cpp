/*
 * Turns a list of wanted words into a selection on the editor's word buttons. A pass first
 * deselects the board's words except the wheel word, then walks the buttons in order and gives a
 * free one the first remaining word that the test accepts for it. The form with two tests repeats
 * the whole pass with the second test, whose start clears what the failed first pass had selected.
 */
#include "game/level-editor/ui/ClosestWords.hpp"

#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/ui/LevelEditorController.hpp"
#include "game/level-editor/ui/WordButtonController.hpp"

namespace ClosestWords {

namespace {
std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

void UnselectAllButWheelWord(LevelEditorController& editor) {
  const std::string master = Trim(editor.Board().LongestBoardWord());
  for (const auto& button : editor.WordButtons())
    if (button->State() == WordButtonController::WordState::BOARD && Trim(button->Word()->Text) != master)
      button->DeselectWord();
}
}  // namespace

Success SelectClosestWords(LevelEditorController& editor, const std::vector<std::string>& words,
                           const WordTest& isAcceptableWordFirstPass) {
  // With fewer buttons than words the answer is no before the selection is touched; an empty list
  // still deselects and then succeeds.
  if (editor.WordButtons().size() < words.size()) return Success::False;
  UnselectAllButWheelWord(editor);
  std::vector<std::string> left = words;
  if (left.empty()) return Success::True;
  for (const auto& button : editor.WordButtons()) {
    if (button->State() == WordButtonController::WordState::BOARD) continue;
    for (auto it = left.begin(); it != left.end(); ++it) {
      if (!isAcceptableWordFirstPass(*it, button->Word()->Text)) continue;
      button->SelectWordToBoard();
      // Erasing invalidates the iterator, so the inner loop must end here; it also keeps the word
      // from being matched to a second button.
      left.erase(it);
      break;
    }
    if (left.empty()) return Success::True;
  }
  return Success::False;
}

Success SelectClosestWords(LevelEditorController& editor, const std::vector<std::string>& words,
                           const WordTest& isAcceptableWordFirstPass,
                           const WordTest& isAcceptableWordSecondPass) {
  if (SelectClosestWords(editor, words, isAcceptableWordFirstPass)) return Success::True;
  return SelectClosestWords(editor, words, isAcceptableWordSecondPass);
}

}  // namespace ClosestWords
