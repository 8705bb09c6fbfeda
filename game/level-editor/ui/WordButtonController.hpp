/*
 * Declares a list button that shares ownership of its word and starts out unselected. The button,
 * labels and board colours are visited by Fields, while the editor, word and state are set at run
 * time through SetEditor, Setup and the two select methods. Setup already reports to the editor,
 * so SetEditor has to come before it.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class LevelEditorController;
class WordFreq;

// One word of the possible-word list: its text and frequency, and whether it goes on the board.
class WordButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(WordButtonController, (Engyn::Behaviour))
 public:
  enum class WordState : int32_t { NOT_SELECTED = 0, BOARD = 1 };
  // Tints of a word on the board, written as 0 to 255 channels over 255: 129 becomes about 0.506.
  struct ButtonColors {
    Engyn::Color Highlighted{165 / 255.f, 214 / 255.f, 167 / 255.f, 1.f};
    Engyn::Color Normal{129 / 255.f, 199 / 255.f, 132 / 255.f, 1.f};
    template <class V>
    void Fields(V& v) {
      v("Highlighted", Highlighted);
      v("Normal", Normal);
    }
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_boardColors", _boardColors);
    v("_button", _button);
    v("_freqLabel", _freqLabel);
    v("_wordLabel", _wordLabel);
  }

  void SetEditor(Guarded<LevelEditorController> editor) { _levelEditorController = editor; }
  void Setup(std::shared_ptr<WordFreq> word, const std::string& initialWord);
  void OnButtonClicked();
  // Does not look at the current state: a repeated call paints again and tells the editor again,
  // as DeselectWord does.
  void SelectWordToBoard();
  void DeselectWord();

  WordState State() const { return _state; }
  const std::shared_ptr<WordFreq>& Word() const { return _word; }
  const Engyn::Ref<Engyn::Button>& Button() const { return _button; }

 protected:
  void Awake() override;

 private:
  void Paint(const Engyn::Color& normal, const Engyn::Color& highlighted);

  ButtonColors _boardColors;
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Engyn::TextLabel> _freqLabel;
  // Asked for its pointer at each use and skipped when that is null, so the button still changes
  // state and colour without an editor.
  Guarded<LevelEditorController> _levelEditorController;
  Engyn::Ref<Engyn::TextLabel> _wordLabel;
  WordState _state = WordState::NOT_SELECTED;
  std::shared_ptr<WordFreq> _word;
};
