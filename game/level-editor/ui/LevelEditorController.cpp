/*
 * Runs the level editor's screen, carrying actions between the controls in Parts and the model,
 * which holds the letters, the word list and the log. Operations such as GenerateBoard change
 * Model.Board first and then copy the result out through ShowCells, ShowWordButtons, RepaintBoard
 * and ShowLog. Two lists go by a shared index: _boardCells matches the grid row by row, and
 * _wordButtons matches the board's word entries. OnLoad has to run before the other operations
 * because it makes the board. Passes that write many cells hold a BlockBoardUpdates meanwhile.
 */
#include "game/level-editor/ui/LevelEditorController.hpp"

#include <algorithm>
#include <exception>

#include "framework/base/Format.hpp"
#include "game/level-editor/BoardLayoutGenerator.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/ui/BasicProgressBarController.hpp"
#include "game/level-editor/ui/BoardCellController.hpp"
#include "game/level-editor/ui/CollectiblesController.hpp"
#include "game/level-editor/ui/LevelEditorImportExportController.hpp"
#include "game/level-editor/ui/LevelEditorStatsController.hpp"
#include "game/level-editor/ui/RandomGenerationPanels.hpp"
#include "game/level-editor/ui/WordButtonController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

using Lanternfold::Utils::Format;

namespace {

// Board updates stay blocked while it lives, and are cleared on every way out.
class BlockBoardUpdates {
 public:
  explicit BlockBoardUpdates(LevelEditorController& editor)
      : _editor(editor), _outer(editor.BoardUpdateBlocked) {
    _editor.BoardUpdateBlocked = true;
  }
  // A pass inside another (the cells shown during a shift) leaves the outer one blocked.
  ~BlockBoardUpdates() { _editor.BoardUpdateBlocked = _outer; }
  BlockBoardUpdates(const BlockBoardUpdates&) = delete;
  BlockBoardUpdates& operator=(const BlockBoardUpdates&) = delete;

 private:
  LevelEditorController& _editor;
  // The flag's value on entry. When MoveBoard calls ShowCells, the inner object finds true and
  // restores true, so the rest of the move stays blocked.
  bool _outer;
};

// The log's scrolling waits for the frame's end, when the text has its new size.
Engyn::Routine ScrollToEnd(Engyn::Ref<Engyn::InputField> log) {
  co_yield Engyn::EndOfFrame{};
  // The field is tested after the wait, as it may have been destroyed before the frame ended.
  if (log) log->SetVerticalScrollPosition(1.f);
}

}  // namespace

void LevelEditorController::OnDestroy() {
  // Revoked first, so that guarded callbacks and the log's coroutine find the screen gone while
  // the base class tears down.
  _life.Revoke();
  Lanternfold::GUIControl::UIViewController::OnDestroy();
}

// The order matters: the mole editor takes a reference to the board, the listeners write to it,
// and OnLanguageChanged logs through it and passes the dictionary to the pyramid and the moles.
void LevelEditorController::OnLoad() {
  Model.Board = std::make_unique<LevelEditorBoard>(Model.Dictionary, Parts._boardColumns, Parts._boardRows);
  Model.Moles = std::make_unique<MoleEditor>(*Model.Board);
  // The item map gets the greatest number of rows, not the present one, so AddLine can grow the
  // grid without making the map anew.
  if (Parts.CollectiblesController)
    Parts.CollectiblesController->Init(Guarded<LevelEditorController>(*this), Parts._boardColumns,
                                       kMaxBoardRows);
  if (Parts._inputWord)
    Parts._inputWord->OnValueChanged().AddListener([this](std::string text) {
      if (Model.Board) Model.Board->SetInputWord(std::move(text));
    });
  // What the designer types or pastes into the log box is the log the passes read.
  if (Parts._logText)
    Parts._logText->OnValueChanged().AddListener([this](std::string text) {
      if (Model.Board) Model.Board->SetLogText(std::move(text));
    });
  if (Parts._importExportController) Parts._importExportController->Init(*this);
  OnLanguageChanged(0);
  Lanternfold::GUIControl::UIViewController::OnLoad();
}

void LevelEditorController::OnStart() {
  Lanternfold::GUIControl::UIViewController::OnStart();
  if (!Parts._langDropdown) return;
  std::vector<std::string> names;
  for (const auto& language : WordFreqDictionary::LanguagesConfig()) names.push_back(language.Name);
  Parts._langDropdown->SetOptions(std::move(names));
  // The old listeners go first, so one choice in the list loads the language once.
  Parts._langDropdown->OnValueChanged().RemoveAllListeners();
  Parts._langDropdown->OnValueChanged().AddListener([this](int index) { OnLanguageChanged(index); });
}

// The grid is built anew on each appearance, so it starts empty and with typing set to go right.
void LevelEditorController::OnAppearing() {
  Lanternfold::GUIControl::UIViewController::OnAppearing();
  GenerateEmptyBoard();
  SetRightWriteDirection();
}

void LevelEditorController::OnLanguageChanged(int32_t languageId) {
  const auto& table = WordFreqDictionary::LanguagesConfig();
  // An index outside the table falls back to the first language, which also keeps the table lookup
  // at the end in range.
  if (languageId < 0 || static_cast<size_t>(languageId) >= table.size()) languageId = 0;
  try {
    AppendLogText(Model.Dictionary.OnLanguageChanged(languageId));
  } catch (const std::exception& e) {
    // A language whose lists are missing: the designer picked it from the list, the log says why
    // its words are gone.
    AppendLogText(e.what());
  }
  // Done after a failed load as well: the generators are given the dictionary object, whatever it
  // now holds.
  Model.Pyramid.SetWordFreq(&Model.Dictionary);
  if (Model.Moles) Model.Moles->SetWordFreq(&Model.Dictionary);
  if (Parts._importExportController)
    Parts._importExportController->ChangeLanguage(table[size_t(languageId)].Name);
}

// Writes the model as well as the field, so the word is set even when the screen has no input
// field.
void LevelEditorController::SetInputWord(const std::string& letters) {
  if (Parts._inputWord) Parts._inputWord->SetText(letters);
  Model.Board->SetInputWord(letters);
}

void LevelEditorController::OnCheckPossibleWords() {
  if (Parts._inputWord) Model.Board->SetInputWord(Parts._inputWord->Text());
  Model.Board->OnCheckPossibleWords();
  ShowWordButtons();
}

// Rebuilds the button list from the board's word entries. Button i stands for entry i, which
// SelectWord and AddRandomWordsToBoard rely on, so the two lists must keep the same order.
void LevelEditorController::ShowWordButtons() {
  for (auto& button : _wordButtons)
    if (button) Engyn::Destroy(&button->GetSceneObject());
  // Destroying the scene objects does not shorten this list, so the old references are dropped
  // here before new ones are added.
  _wordButtons.clear();
  Engyn::Transform* list = nullptr;
  if (Parts._possibleWordsScroll && Parts._possibleWordsScroll->Content())
    list = &Parts._possibleWordsScroll->Content()->GetTransform();
  const auto& words = Model.Board->WordButtons();
  _wordButtons.reserve(words.size());
  for (size_t i = 0; i < words.size() && Parts._wordButton; ++i) {
    Engyn::Ref<WordButtonController> button = Engyn::Instantiate(Parts._wordButton, list);
    button->GetTransform().SetLocalScale(Engyn::Vector3::one());
    _wordButtons.push_back(button);
  }
  const std::string longest = Model.Board->LongestBoardWord();
  for (size_t i = 0; i < _wordButtons.size(); ++i) {
    // Copied before the button is set up, because a button reporting its state through SelectWord
    // writes to this same entry.
    const bool selected = words[i].Selected;
    _wordButtons[i]->Setup(words[i].Word, longest);
    // The model's choice stands (a rebuilt list keeps what the board has).
    _wordButtons[i]->SetEditor(Guarded<LevelEditorController>(*this));
    if (selected)
      _wordButtons[i]->SelectWordToBoard();
    else
      _wordButtons[i]->DeselectWord();
  }
  UpdateStats();
}

// Finds the button by address and records its state in the entry with the same index. The double
// bound covers the time when the two lists differ in length.
void LevelEditorController::SelectWord(const WordButtonController& button, bool selected) {
  auto& words = Model.Board->WordButtons();
  for (size_t i = 0; i < _wordButtons.size() && i < words.size(); ++i)
    if (_wordButtons[i].Get() == &button) words[i].Selected = selected;
  UpdateStats();
}

void LevelEditorController::UpdateStats() {
  if (Parts.StatsController)
    Parts.StatsController->UpdateStats(_wordButtons, Model.Board->LongestBoardWord());
}

// Sets where the focus goes after a letter: to the right here, downwards in SetDownWriteDirection.
// The button of the chosen direction turns green and the other white.
void LevelEditorController::SetRightWriteDirection() {
  _rightDirectionEnabled = true;
  auto paint = [](const Engyn::Ref<Engyn::Button>& button, const Engyn::Color& color) {
    if (!button) return;
    Engyn::ColorBlock colors = button->Colors();
    colors.normalColor = color;
    button->SetColors(colors);
  };
  paint(Parts._rightWriteDirectionButton, Parts._greenColor);
  paint(Parts._downWriteDirectionButton, Engyn::Color::white());
}

void LevelEditorController::SetDownWriteDirection() {
  _rightDirectionEnabled = false;
  auto paint = [](const Engyn::Ref<Engyn::Button>& button, const Engyn::Color& color) {
    if (!button) return;
    Engyn::ColorBlock colors = button->Colors();
    colors.normalColor = color;
    button->SetColors(colors);
  };
  paint(Parts._downWriteDirectionButton, Parts._greenColor);
  paint(Parts._rightWriteDirectionButton, Engyn::Color::white());
}

// Without the panel the weights keep the defaults of LayoutWeights.
LayoutWeights LevelEditorController::CurrentLayoutWeights() const {
  LayoutWeights weights;
  if (const auto& panel = Parts._randomLayoutController) {
    weights.SquareShapeWeight = panel->SquareShapeWeight();
    weights.SmallBoardWeight = panel->SmallBoardWeight();
    weights.IntersectionsWeight = panel->IntersectionsWeight();
  }
  return weights;
}

// Builds a crossword from the selected words with the panel's present weights. The cells and the
// log are refreshed whether or not it succeeds, so after a failure the screen still shows what the
// model holds.
bool LevelEditorController::GenerateBoard() {
  Model.Board->SetLayoutWeights(CurrentLayoutWeights());
  // Each attempt starts from an empty board: the items and their marks go first.
  if (Parts.CollectiblesController) Parts.CollectiblesController->Clear();
  for (auto& cell : _boardCells)
    if (cell) cell->UnsetCollectible();
  const bool generated = Model.Board->GenerateBoard();
  ShowCells();
  RepaintBoard();
  ShowLog();
  return generated;
}

// Grid.

Engyn::Ref<BoardCellController> LevelEditorController::MakeCell(int32_t index) {
  Engyn::Transform* content = Parts._boardGridLayout ? &Parts._boardGridLayout->GetTransform() : nullptr;
  Engyn::Ref<BoardCellController> cell = Engyn::Instantiate(Parts._cellButton, content);
  cell->GetTransform().SetLocalScale(Engyn::Vector3::one());
  // The cell gets its editor and then its index, since both are needed to report an edit back
  // through CellEdited.
  cell->SetEditor(Guarded<LevelEditorController>(*this));
  cell->Init(index);
  return cell;
}

void LevelEditorController::GenerateEmptyBoard() {
  // The references go before the scene objects they point to are destroyed below.
  _boardCells.clear();
  if (Parts._boardGridLayout) {
    Parts._boardGridLayout->SetConstraint(Engyn::GridLayoutGroup::Constraint::FixedColumnCount);
    Parts._boardGridLayout->SetConstraintCount(Parts._boardColumns);
    Engyn::Transform& content = Parts._boardGridLayout->GetTransform();
    // Runs from the last child to the first, so the remaining indices stay right even if a
    // destroyed child leaves at once.
    for (int i = static_cast<int>(content.ChildCount()) - 1; i >= 0; --i)
      Engyn::Destroy(&content.GetChild(i).GetSceneObject());
  }
  // Cells are made row by row, so index = row * columns + column: with 7 columns, cell 9 is row 1,
  // column 2. The other methods convert back with / and %.
  if (Parts._cellButton)
    for (int32_t i = 0; i < Parts._boardColumns * Parts._boardRows; ++i) _boardCells.push_back(MakeCell(i));
  EmptyBoard();
}

// Removes the items, the marks, the texts and the model's letters. The grid keeps its size and its
// cells.
void LevelEditorController::EmptyBoard() {
  if (Parts.CollectiblesController) Parts.CollectiblesController->Clear();
  {
    // Board updates stay blocked while the cells are cleared one after another; the model is then
    // emptied by a single call.
    BlockBoardUpdates blocked(*this);
    for (auto& cell : _boardCells) {
      if (!cell) continue;
      cell->UnsetCollectible();
      cell->CleanText();
    }
    Model.Board->EmptyBoard();
  }
}

// Copies the model's letters into the cells, never the other way. Colours are not refreshed here,
// so callers that need them repaint afterwards.
void LevelEditorController::ShowCells() {
  BlockBoardUpdates blocked(*this);
  for (size_t i = 0; i < _boardCells.size(); ++i) {
    auto& cell = _boardCells[i];
    if (!cell) continue;
    const int32_t row = int32_t(i) / Parts._boardColumns, column = int32_t(i) % Parts._boardColumns;
    const std::string text = Model.Board->GetCellText(row, column);
    // Cells that already show the right text are skipped, which spares them a needless text
    // change.
    if (text == cell->Text()) continue;
    if (text.empty())
      cell->CleanText();
    else
      cell->SetText(text);
  }
}

void LevelEditorController::ValidateBoardWords(bool validateAll) {
  Model.Board->ValidateBoardWords(validateAll);
  RepaintBoard();
}

// Later colours cover earlier ones: valid words, then invalid words, then the collectibles. A cell
// shared by a valid and an invalid word therefore ends up in the invalid colour, and an item's
// mark stays visible on either.
void LevelEditorController::RepaintBoard() {
  auto paint = [this](const std::vector<CrossWord>& words, const Engyn::Color& color) {
    for (const auto& word : words)
      for (int32_t i = 0; i < word.Length(); ++i) {
        const bool across = word.Direction == WordDirection::HORIZONTAL;
        // A word of 3 letters at x = 2, y = 1 covers columns 2 to 4 of row 1 when across, and rows
        // 1 to 3 of column 2 when down.
        if (auto* cell = GetBoardCell(word.Position.y + (across ? 0 : i), word.Position.x + (across ? i : 0)))
          cell->SetInputBkgColor(color);
      }
  };
  paint(Model.Board->CrossWords(), Parts._greenColor);
  paint(Model.Board->InvalidCrossWords(), Parts._invalidWordColor);
  RepaintAllCollectibles();
}

// Gives null for a negative row or column and for an index past the last cell. The column is not
// compared with the width, so the caller must keep it in range: with 7 columns, row 0 and column 7
// would give the first cell of row 1.
BoardCellController* LevelEditorController::GetBoardCell(int32_t row, int32_t column) const {
  // Worked out in 64 bits, so a large row cannot overflow the product before the range test.
  const int64_t index = int64_t(row) * Parts._boardColumns + column;
  if (row < 0 || column < 0 || index >= static_cast<int64_t>(_boardCells.size())) return nullptr;
  return _boardCells[size_t(index)].Get();
}

// Goes row by row and passes the column first and the row second, the x, y order of grid
// positions.
void LevelEditorController::ForeachFilledCell(const std::function<void(int32_t, int32_t)>& action) const {
  for (int32_t r = 0; r < Parts._boardRows; ++r)
    for (int32_t c = 0; c < Parts._boardColumns; ++c)
      if (!Model.Board->GetCellText(r, c).empty()) action(c, r);
}

// Collects the words that stand alone, with no filled cell along either long side. A crossing word
// fills at least one of those cells, so words that cross another are left out.
std::vector<CrossWord> LevelEditorController::GetCoinWords() const {
  auto filled = [this](int32_t row, int32_t column) {
    return !Model.Board->GetCellText(row, column).empty();
  };
  std::vector<CrossWord> coins;
  for (const auto& word : Model.Board->CrossWords()) {
    const bool across = word.Direction == WordDirection::HORIZONTAL;
    bool touches = false;
    for (int32_t i = 0; i < word.Length() && !touches; ++i) {
      const int32_t row = word.Position.y + (across ? 0 : i), column = word.Position.x + (across ? i : 0);
      // For a word across, the cells above and below each letter are looked at; for a word down,
      // those to the left and right. On the border this asks for row or column -1, so GetCellText
      // has to give an empty text outside the grid.
      touches = across ? filled(row - 1, column) || filled(row + 1, column)
                       : filled(row, column - 1) || filled(row, column + 1);
    }
    if (!touches) coins.push_back(word);
  }
  return coins;
}

// The field's text is preferred to the model's word. Both letters and at least one valid crossword
// are needed.
bool LevelEditorController::HasGeneratedBoard() const {
  const std::string letters = Parts._inputWord ? Parts._inputWord->Text() : Model.Board->InputWord();
  return !letters.empty() && !Model.Board->CrossWords().empty();
}

void LevelEditorController::CellEdited(int32_t boardIndex, const std::string& text, bool backspace) {
  // The model gets the letter first, because the validation at the end reads the words from the
  // model and not from the cells.
  Model.Board->SetCellText(boardIndex / Parts._boardColumns, boardIndex % Parts._boardColumns, text);
  if (backspace)
    MoveToPreviousBoardCell(boardIndex);
  else
    MoveToNextBoardCell(boardIndex);
  ValidateBoardWords(false);
}

void LevelEditorController::CellClicked(int32_t boardIndex) {
  if (!Parts.CollectiblesController || Parts._boardColumns <= 0) return;
  // Positions are (column, row): with 7 columns, cell 9 becomes (2, 1).
  Parts.CollectiblesController->BoardClicked(
      Engyn::Vector2Int(boardIndex % Parts._boardColumns, boardIndex / Parts._boardColumns));
}

// Shifts the letters and the collectibles together by one step, where dx = 1 means right and dy =
// 1 means down. If a letter would fall off the grid, it returns before anything has changed.
void LevelEditorController::MoveBoard(int32_t dx, int32_t dy) {
  const int32_t rows = Parts._boardRows, columns = Parts._boardColumns;
  // The edge the grid moves towards must be empty.
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      // A move to the right needs the last column empty and a move to the left the first; up and
      // down do the same with the rows.
      const bool edge = (dx < 0 && c == 0) || (dx > 0 && c == columns - 1) || (dy < 0 && r == 0) ||
                        (dy > 0 && r == rows - 1);
      if (edge && !Model.Board->GetCellText(r, c).empty()) return;
    }
  BlockBoardUpdates blocked(*this);
  // The shifted texts are gathered in full before any is written, because writing in place would
  // overwrite letters that are still to be read.
  std::vector<std::string> texts(size_t(rows) * size_t(columns));
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      // Looks back to where the letter comes from: with dx = 1, column 3 takes the text of column
      // 2, and column 0 asks for column -1, which has to be empty.
      const int32_t fromRow = r - dy, fromColumn = c - dx;
      texts[size_t(r * columns + c)] = Model.Board->GetCellText(fromRow, fromColumn);
    }
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) Model.Board->SetCellText(r, c, texts[size_t(r * columns + c)]);
  ShowCells();
  for (auto& cell : _boardCells)
    if (cell) cell->UnFocus();
  // The marks are cleared while the positions are still the old ones; once the positions have
  // moved, the old cells could no longer be found. RepaintBoard draws the marks at the new places.
  CleanAllCollectiblePos();
  RepositionAllCollectiblePos(dx, dy);
  Model.Board->ValidateBoardWords(true);
  RepaintBoard();
}

// The row count, the model and the cell list grow together, since index arithmetic across the
// class depends on all three agreeing.
void LevelEditorController::AddLine() {
  if (Parts._boardRows >= kMaxBoardRows) {
    AppendLogText(Format("The board already has {0} rows, the most a level can hold", kMaxBoardRows));
    return;
  }
  ++Parts._boardRows;
  Model.Board->AddRow();
  // Numbering goes on from the end of the list: a grid of 5 rows and 7 columns gets the cells 35
  // to 41.
  for (int32_t c = 0; c < Parts._boardColumns && Parts._cellButton; ++c)
    _boardCells.push_back(MakeCell(int32_t(_boardCells.size())));
  for (size_t i = 0; i < _boardCells.size(); ++i)
    if (_boardCells[i]) _boardCells[i]->Init(int32_t(i));
}

void LevelEditorController::RemoveLine() {
  // At least one row stays. The model is asked second and may refuse, in which case neither the
  // count nor the cells change.
  if (Parts._boardRows < 2 || !Model.Board->RemoveRow()) return;
  --Parts._boardRows;
  // The last row is the tail of the list, so taking one cell per column off the end removes just
  // that row.
  for (int32_t c = 0; c < Parts._boardColumns && !_boardCells.empty(); ++c) {
    if (auto& cell = _boardCells.back()) Engyn::Destroy(&cell->GetSceneObject());
    _boardCells.pop_back();
  }
}

void LevelEditorController::UpdateBonusWords() {
  try {
    Model.Dictionary.ExportDictionary();
  } catch (const std::exception& e) {
    // A language without words of some length has nothing to export: the log says so.
    AppendLogText(e.what());
  }
}

// Random generation. A settings field that is not a number stops the operation with one line.

namespace {
template <class T>
bool Read(const std::optional<T>& value, const char* field, LevelEditorController& editor) {
  // The field's name goes into the log line, so the designer sees which setting to correct.
  // Callers use the value only after a true result.
  if (!value) editor.AppendLogText(Format("The field {0} is not a number", field));
  return value.has_value();
}
}  // namespace

// When no word is found, the input field and the word buttons keep what they had.
bool LevelEditorController::GetRandomMasterWord(int32_t numLetters, float minFreq, int32_t numWords) {
  if (!Model.Board->GetRandomMasterWord(numLetters, minFreq, numWords)) return false;
  if (Parts._inputWord) Parts._inputWord->SetText(Model.Board->InputWord());
  ShowWordButtons();
  return true;
}

void LevelEditorController::AddRandomWordsToBoard() {
  const auto& panel = Parts._randomSelectedWordsController;
  if (!panel) return;
  const auto numWords = panel->NumWords();
  if (!Read(numWords, "number of words", *this)) return;
  const auto minFreq = panel->MinFreq();
  if (!Read(minFreq, "words' minimum frequency", *this)) return;
  // The choice is made in the model's entries; the loop below carries it over to the buttons, and
  // the board is then generated from it.
  Model.Board->AddRandomWordsToBoardImpl(*numWords, *minFreq);
  const auto& words = Model.Board->WordButtons();
  for (size_t i = 0; i < _wordButtons.size() && i < words.size(); ++i) {
    if (words[i].Selected)
      _wordButtons[i]->SelectWordToBoard();
    else
      _wordButtons[i]->DeselectWord();
  }
  GenerateBoard();
}

void LevelEditorController::GenerateRandomBoard() {
  const auto& master = Parts._randomMasterWordController;
  const auto& selected = Parts._randomSelectedWordsController;
  if (!master || !selected) return;
  // These numbers are read before the master word is replaced, so a bad one stops the operation
  // with the old board intact.
  const auto numLetters = master->NumLetters();
  if (!Read(numLetters, "number of letters", *this)) return;
  const auto minFreq = master->MinFreq();
  if (!Read(minFreq, "master word's minimum frequency", *this)) return;
  const auto numWords = selected->NumWords();
  if (!Read(numWords, "number of words", *this)) return;
  GetRandomMasterWord(*numLetters, *minFreq, *numWords);
  AddRandomWordsToBoard();
}

// Keeps the crossword's shape and fills it with other words. The steps up to the layout search
// read the present board, which is emptied only when a new layout has been found.
void LevelEditorController::GenerateBoardKeepingLayout() {
  // A full validation brings the board's words up to date, as the longest one becomes the input
  // word and HasGeneratedBoard looks at both.
  ValidateBoardWords(true);
  SetInputWord(Model.Board->LongestBoardWord());
  if (!HasGeneratedBoard()) {
    AppendLogText("To generate another board keeping the layout, first we need an initial board");
    return;
  }
  const auto layout = BoardLayoutGenerator::GetNewLayout(Model.Board->InputWord(), Model.Board->CrossWords(),
                                                         Model.Dictionary);
  if (!layout || layout->empty()) {
    AppendLogText("Fail to find another board with the same layout");
    return;
  }
  EmptyBoard();
  // Taken after EmptyBoard, which blocks on its own, and held to the end so that filling and
  // showing the cells count as one change.
  BlockBoardUpdates blocked(*this);
  Model.Board->FillBoardCells(*layout);
  Model.Board->ValidateBoardWords(true);
  Model.Board->CheckLettersUsed();
  if (Parts._inputWord) Parts._inputWord->SetText(Model.Board->InputWord());
  ShowCells();
  ShowWordButtons();
  RepaintBoard();
  ShowLog();
}

// Writes up to five words into the rows 4 to 0, starting at the left edge. A smaller grid is
// refused with a log line before anything is changed.
void LevelEditorController::GeneratePyramid(bool verbose) {
  if (Parts._boardRows < 5 || Parts._boardColumns < 7) {
    AppendLogText(Format("A pyramid needs a grid of 5 rows and 7 columns at least; this one has {0} x {1}",
                         Parts._boardRows, Parts._boardColumns));
    return;
  }
  if (!Parts._randomMasterWordController) return;
  const auto minFreq = Parts._randomMasterWordController->MinFreq();
  if (!Read(minFreq, "master word's minimum frequency", *this)) return;
  const std::string text = Model.Pyramid.Generate(*minFreq);
  // The generator's text replaces the log when asked for; otherwise the log stays as it was.
  if (verbose) {
    CleanLogText();
    AppendLogText(text);
  }
  EmptyBoard();
  BlockBoardUpdates blocked(*this);
  const auto& words = Model.Pyramid.LastWords();
  // The longest word at the bottom (row 4), the shortest at the top.
  for (size_t i = 0; i < words.size() && i < 5; ++i) {
    // Word 0 goes to row 4, word 1 to row 3 and so on, until word 4 reaches row 0.
    const int32_t row = 4 - int32_t(i);
    const std::string& word = words[i]->Text;
    for (size_t c = 0; c < word.size() && int32_t(c) < Parts._boardColumns; ++c)
      Model.Board->SetCellText(row, int32_t(c), std::string(1, word[c]));
  }
  ShowCells();
  // This method runs no validation that would list these words as valid, so their cells are
  // painted green directly.
  for (size_t i = 0; i < words.size() && i < 5; ++i)
    for (size_t c = 0; c < words[i]->Text.size(); ++c)
      if (auto* cell = GetBoardCell(4 - int32_t(i), int32_t(c))) cell->SetInputBkgColor(Parts._greenColor);
}

void LevelEditorController::GenerateMoles() {
  if (!Parts._randomMasterWordController || !Model.Moles) return;
  const auto minFreq = Parts._randomMasterWordController->MinFreq();
  if (!Read(minFreq, "master word's minimum frequency", *this)) return;
  // The generator works on the board it was given in OnLoad, which is why the input word, the
  // cells and the buttons are read back from the model below.
  const std::string text = Model.Moles->Generate(*minFreq, Parts._boardColumns);
  CleanLogText();
  AppendLogText(text);
  if (Parts._inputWord) Parts._inputWord->SetText(Model.Board->InputWord());
  ShowCells();
  ShowWordButtons();
}

// Collectible marks.

void LevelEditorController::MarkCollectiblePos(Engyn::Vector2Int pos, const Engyn::Color& cellColor) {
  // A position is (x, y) while GetBoardCell takes the row first, so the two are swapped. A
  // position outside the list of cells is ignored.
  if (auto* cell = GetBoardCell(pos.y, pos.x)) cell->SetCollectible(cellColor);
}

void LevelEditorController::CleanCollectiblePos(Engyn::Vector2Int pos) {
  if (auto* cell = GetBoardCell(pos.y, pos.x)) cell->UnsetCollectible();
}

void LevelEditorController::CleanAllCollectiblePos() {
  if (Parts.CollectiblesController) Parts.CollectiblesController->CleanAllCollectiblePos();
}

void LevelEditorController::RepositionAllCollectiblePos(int32_t x, int32_t y) {
  if (Parts.CollectiblesController) Parts.CollectiblesController->RepositionAllCollectiblePos(x, y);
}

void LevelEditorController::RepaintAllCollectibles() {
  if (Parts.CollectiblesController) Parts.CollectiblesController->RepaintAllCollectibles();
}

// Typing.

void LevelEditorController::MoveToNextBoardCell(int32_t boardIndex) {
  const int32_t row = boardIndex / Parts._boardColumns, column = boardIndex % Parts._boardColumns;
  BoardCellController* next = nullptr;
  // The test for the last column stops typing at the row's end; without it, the index after that
  // would be the first cell of the next row.
  if (_rightDirectionEnabled && column < Parts._boardColumns - 1) next = GetBoardCell(row, column + 1);
  if (!_rightDirectionEnabled && row < Parts._boardRows - 1) next = GetBoardCell(row + 1, column);
  if (next) next->Focus();
}

void LevelEditorController::MoveToPreviousBoardCell(int32_t boardIndex) {
  const int32_t row = boardIndex / Parts._boardColumns, column = boardIndex % Parts._boardColumns;
  BoardCellController* previous = nullptr;
  if (_rightDirectionEnabled && column > 0) previous = GetBoardCell(row, column - 1);
  if (!_rightDirectionEnabled && row > 0) previous = GetBoardCell(row - 1, column);
  // At the first cell of a row, or of a column when typing downwards, there is no previous cell
  // and the focus stays.
  if (previous) previous->Focus();
}

// Log.

void LevelEditorController::AppendLogText(const std::string& message) {
  // The model holds the log and the box is refilled from it, so messages are kept even when the
  // screen has no log box.
  Model.Board->AppendLogText(message);
  ShowLog();
}

void LevelEditorController::ShowLog() {
  if (!Parts._logText) return;
  Parts._logText->SetText(Model.Board->LogText());
  // Scrolling is left to a coroutine tied to the screen's liveness, so it does not go on after
  // OnDestroy has revoked it.
  StartCoroutine(WhileAlive(_life.Guard(), ScrollToEnd(Parts._logText)));
}

void LevelEditorController::CleanLogText() {
  // Both copies are emptied, as the passes read the model's text and the designer sees the box.
  Model.Board->CleanLogText();
  if (Parts._logText) Parts._logText->SetText("");
}

std::string LevelEditorController::LogText() const {
  // The box's text, as shown: the field drops what it cannot show (control characters).
  return Parts._logText ? Parts._logText->Text() : Model.Board->LogText();
}
