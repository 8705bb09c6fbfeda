/*
 * Carries out one queued preview step in a single call: it makes the preview visible, adds its
 * letter to the label and is finished at once, so nothing has to wait for it.
 */
#include "game/board/ui/PooledActionAddLetter.hpp"

PooledActionAddLetter::PooledActionAddLetter(Engyn::Ref<Engyn::SceneObject> preview,
                                             Engyn::Ref<Engyn::Image> background,
                                             Engyn::Ref<Engyn::CanvasGroup> myCanvasGroup,
                                             Engyn::Ref<Engyn::TextLabel> textField,
                                             const Engyn::Color& baseColor, std::function<void()> updateSize,
                                             std::string letter)
    : _preview(std::move(preview)),
      _background(std::move(background)),
      _myCanvasGroup(std::move(myCanvasGroup)),
      _textField(std::move(textField)),
      _baseColor(baseColor),
      _updateSize(std::move(updateSize)),
      _letter(std::move(letter)) {}

void PooledActionAddLetter::StartImplementation() {
  if (_preview) _preview->SetActive(true);
  if (_background) _background->SetColor(_baseColor);
  // Brings the preview back to full opacity in case an earlier step faded it.
  if (_myCanvasGroup) _myCanvasGroup->SetAlpha(1.f);
  if (_textField) _textField->SetText(_textField->Text() + _letter);
  // Runs after the text has changed, so the size is worked out for the longer word.
  if (_updateSize) _updateSize();
  _finished = true;
}
