/*
 * Keeps a word button's state, its tint and the editor's selection in step. Setup fills the labels
 * and picks the starting state, and a click flips it; both go through the same select and deselect
 * methods, which set the state, repaint and then tell the editor. An editor given after Setup
 * isn't told of the starting state.
 */
#include "game/level-editor/ui/WordButtonController.hpp"

#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/ui/EditorNumbers.hpp"
#include "game/level-editor/ui/LevelEditorController.hpp"
#include "platform/engyn/core/Action.hpp"

namespace {
std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = s.find_first_not_of(ws);
  // Blank text ends here: substr would throw with npos as its start.
  if (b == std::string::npos) return {};
  // For " cat " the first letter is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters are kept.
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
}  // namespace

void WordButtonController::Awake() {
  if (_button)
    _button->OnClick().AddListener(Engyn::Action<>::Bind(this, &WordButtonController::OnButtonClicked));
}

void WordButtonController::Setup(std::shared_ptr<WordFreq> word, const std::string& initialWord) {
  _word = std::move(word);
  if (_wordLabel) _wordLabel->SetText(_word ? _word->Text : std::string());
  if (_freqLabel) _freqLabel->SetText(_word ? EditorNumbers::FormatNumber(_word->Frequency) : std::string());
  // Outer whitespace is ignored but case counts: "cat " matches "cat", "Cat" does not.
  if (_word && Trim(_word->Text) == Trim(initialWord))
    SelectWordToBoard();
  else
    DeselectWord();
}

void WordButtonController::OnButtonClicked() {
  if (_state == WordState::BOARD)
    DeselectWord();
  else
    SelectWordToBoard();
}

void WordButtonController::Paint(const Engyn::Color& normal, const Engyn::Color& highlighted) {
  if (!_button) return;
  Engyn::ColorBlock colors = _button->Colors();
  colors.normalColor = normal;
  colors.highlightedColor = highlighted;
  _button->SetColors(colors);
  // Off and on again, so the tint is drawn with the new colours.
  _button->SetInteractable(false);
  _button->SetInteractable(true);
}

void WordButtonController::SelectWordToBoard() {
  _state = WordState::BOARD;
  Paint(_boardColors.Normal, _boardColors.Highlighted);
  if (auto* editor = _levelEditorController.Get()) editor->SelectWord(*this, true);
}

void WordButtonController::DeselectWord() {
  _state = WordState::NOT_SELECTED;
  Paint(Engyn::Color::white(), Engyn::Color{245 / 255.f, 245 / 255.f, 245 / 255.f, 1.f});
  if (auto* editor = _levelEditorController.Get()) editor->SelectWord(*this, false);
}
