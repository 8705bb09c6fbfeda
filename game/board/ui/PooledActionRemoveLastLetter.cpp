/*
 * Shortens the preview's word by one letter and finishes in the same call, resizing even when
 * there was nothing to remove.
 */
#include "game/board/ui/PooledActionRemoveLastLetter.hpp"

#include "platform/engyn/core/Text.hpp"

PooledActionRemoveLastLetter::PooledActionRemoveLastLetter(Engyn::Ref<Engyn::TextLabel> textField,
                                                           std::function<void()> updateSize)
    : _textField(std::move(textField)), _updateSize(std::move(updateSize)) {}

void PooledActionRemoveLastLetter::StartImplementation() {
  if (_textField && !_textField->Text().empty()) {
    // Works on code points because a letter such as é takes two bytes in UTF-8, and dropping one
    // byte would break the text.
    std::u32string letters = Engyn::Utf8::ToCodePoints(_textField->Text());
    letters.pop_back();
    _textField->SetText(Engyn::Utf8::FromCodePoints(letters));
  }
  if (_updateSize) _updateSize();
  _finished = true;
}
