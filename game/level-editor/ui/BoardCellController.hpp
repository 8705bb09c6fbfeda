#pragma once
#include <cstdint>
#include <string>

#include "framework/base/Liveness.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class LevelEditorController;

// One cell of the editor's grid: a one-letter field that keeps the last character typed, moves
// the typing on (or back after Backspace) and has the grid re-checked.
class BoardCellController : public Engyn::Behaviour, public Engyn::IPointerClickHandler {
  ENGYN_TYPE(BoardCellController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_emptyColor", _emptyColor);
    v("_validLetterColor", _validLetterColor);
    v("_inputField", _inputField);
  }

  // The screen that made it; its calls stop once the screen is gone.
  void SetEditor(Guarded<LevelEditorController> editor) { _levelEditorController = editor; }
  void Init(int32_t boardIndex);
  int32_t BoardIndex() const { return _boardIndex; }

  std::string Text() const;
  void SetText(const std::string& text);
  void SetText(char character);
  void CleanText();
  void SetInputBkgColor(const Engyn::Color& bkgColor);
  void SetCollectible(const Engyn::Color& color);
  void UnsetCollectible();
  void Focus();
  void UnFocus();

  void OnPointerClick(Engyn::PointerEventData& eventData) override;
  const Engyn::Ref<Engyn::InputField>& InputField() const { return _inputField; }

 private:
  void OnValueChanged(std::string text);
  void SetNormalColor(const Engyn::Color& color);
  void SetImageColor(const Engyn::Color& color);

  Engyn::Color _emptyColor = Engyn::Color::white();
  Engyn::Color _validLetterColor{220 / 255.f, 220 / 255.f, 220 / 255.f, 1.f};
  int32_t _boardIndex = 0;
  Engyn::Ref<Engyn::InputField> _inputField;
  Guarded<LevelEditorController> _levelEditorController;
};
