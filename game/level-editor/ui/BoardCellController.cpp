/*
 * Runs one letter cell of the editor's board. Typing and writes from code both reach
 * OnValueChanged, which cuts the text to one character, colours the cell and reports the edit to
 * the editor with the cell's index. Init must run first, as it sets that index and connects the
 * listener.
 */
#include "game/level-editor/ui/BoardCellController.hpp"

#include "game/level-editor/ui/LevelEditorController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace {
// The last code point of a text (a UTF-8 sequence is never split).
std::string LastCharacter(const std::string& text) {
  size_t start = text.size();
  while (start > 0) {
    --start;
    // Bytes of the form 10xxxxxx continue a character, so the loop steps back to its first byte:
    // for 61 C3 A9 it stops at C3 and returns two bytes. Empty text stays empty.
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  return text.substr(start);
}

size_t CodePoints(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

void BoardCellController::Init(int32_t boardIndex) {
  _boardIndex = boardIndex;
  if (!_inputField) return;
  // Keeps a second Init from reporting each edit twice.
  _inputField->OnValueChanged().RemoveAllListeners();
  _inputField->OnValueChanged().AddListener(
      Engyn::Action<std::string>::Bind(this, &BoardCellController::OnValueChanged));
}

std::string BoardCellController::Text() const {
  return _inputField ? _inputField->Text() : std::string();
}

void BoardCellController::SetText(const std::string& text) {
  if (!_inputField) return;
  if (text.empty()) {
    CleanText();
    return;
  }
  _inputField->SetText(text);
  // Code writes raise the same change as typing (the screen blocks it while it writes many).
  _inputField->OnValueChanged().Invoke(_inputField->Text());
  // Set here as well because OnValueChanged returns before colouring while board updates are
  // blocked.
  SetNormalColor(_validLetterColor);
}

void BoardCellController::SetText(char character) {
  SetText(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(character)))));
}

void BoardCellController::CleanText() {
  if (!_inputField) return;
  _inputField->SetText("");
  _inputField->OnValueChanged().Invoke(std::string());
  SetNormalColor(_emptyColor);
}

// Does not check _inputField; callers must have done so.
void BoardCellController::SetNormalColor(const Engyn::Color& color) {
  Engyn::ColorBlock colors = _inputField->Colors();
  colors.normalColor = color;
  _inputField->SetColors(colors);
}

void BoardCellController::SetInputBkgColor(const Engyn::Color& bkgColor) {
  if (!_inputField) return;
  // An empty cell keeps the empty colour, whatever colour is asked for.
  SetNormalColor(_inputField->Text().empty() ? _emptyColor : bkgColor);
}

void BoardCellController::SetCollectible(const Engyn::Color& color) {
  if (!_inputField) return;
  SetImageColor(color);
  SetNormalColor(_emptyColor);
}

void BoardCellController::UnsetCollectible() {
  if (!_inputField) return;
  SetImageColor(_emptyColor);
}

void BoardCellController::SetImageColor(const Engyn::Color& color) {
  // The collectible's colour goes on the graphic, while letter states use the field's normal
  // colour, so the two can change separately.
  auto graphic = _inputField->TargetGraphic();
  if (!graphic) return;
  graphic->SetColor(color);
  // The field tints its graphic's own colour: it takes the new one as its own.
  _inputField->SetTargetGraphic(graphic);
}

void BoardCellController::OnPointerClick(Engyn::PointerEventData&) {
  if (Text().empty()) return;
  if (auto* editor = _levelEditorController.Get()) editor->CellClicked(_boardIndex);
}

void BoardCellController::Focus() {
  if (!_inputField) return;
  _inputField->Select();
  _inputField->ActivateInputField();
}

void BoardCellController::UnFocus() {
  if (_inputField) _inputField->DeactivateInputField();
}

void BoardCellController::OnValueChanged(std::string text) {
  auto* editor = _levelEditorController.Get();
  // Lets the editor fill many cells without handling each as an edit.
  if (!editor || editor->BoardUpdateBlocked) return;
  if (CodePoints(text) > 1) {
    // The newest character at the end replaces the old one: "AB" becomes "B".
    text = LastCharacter(text);
    _inputField->SetText(text);
  }
  SetNormalColor(text.empty() ? _emptyColor : _validLetterColor);
  // The field takes the press of Backspace for itself; the key is still held in this frame.
  editor->CellEdited(_boardIndex, text, Engyn::InputSystem::Current().GetKey(Engyn::KeyCode::Backspace));
}
