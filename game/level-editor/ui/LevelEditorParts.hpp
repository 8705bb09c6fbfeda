/*
 * Holds, in one plain struct, the references and starting values that the editor screen takes from
 * its template. The Fields visitor ties each member to a string key, and that key, not the
 * member's position, is what the visitor gets to tell them apart. The widget classes are only
 * forward declared here, so code that calls into one includes that widget's own header.
 */
#pragma once
#include <cstdint>

#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/Dropdown.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BoardCellController;
class CollectiblesController;
class LevelEditorImportExportController;
class LevelEditorStatsController;
class RandomLayoutController;
class RandomMasterWordController;
class RandomSelectedWordsController;
class WordButtonController;
namespace LevelEditor {
// Declared inside its namespace, because a global declaration of the same name would be a
// different class from the one ProgressBar refers to.
class BasicProgressBarController;
}

// What the editor screen's template sets: its controls, panels and the cell and word-button
// templates, under the screen's own field names.
struct LevelEditorParts {
  // The channels are fractions of 255: 129 / 255.f is about 0.51 and 199 / 255.f about 0.78. The f
  // suffix matters, as integer division would turn each of them into 0.
  Engyn::Color _greenColor{129 / 255.f, 199 / 255.f, 132 / 255.f, 1.f};
  Engyn::Color _invalidWordColor{229 / 255.f, 115 / 255.f, 115 / 255.f, 1.f};
  Engyn::Ref<Engyn::Dropdown> _langDropdown;
  Engyn::Ref<Engyn::InputField> _inputWord;
  Engyn::Ref<Engyn::ScrollView> _possibleWordsScroll;
  Engyn::Ref<Engyn::ScrollView> _boardScroll;
  Engyn::Ref<Engyn::GridLayoutGroup> _boardGridLayout;
  // The board is 8 by 8 unless the visitor writes other values through Fields.
  int32_t _boardColumns = 8;
  int32_t _boardRows = 8;
  // The member has the same name as its class, so the leading :: is needed to reach the class from
  // inside the struct.
  Engyn::Ref<::CollectiblesController> CollectiblesController;
  // The log box: a multi-line field, as the designer pastes tokens and board lines into it.
  Engyn::Ref<Engyn::InputField> _logText;
  Engyn::Ref<LevelEditor::BasicProgressBarController> ProgressBar;
  Engyn::Ref<Engyn::Button> _rightWriteDirectionButton;
  Engyn::Ref<Engyn::Button> _downWriteDirectionButton;
  Engyn::Ref<LevelEditorStatsController> StatsController;
  Engyn::Ref<RandomLayoutController> _randomLayoutController;
  Engyn::Ref<RandomMasterWordController> _randomMasterWordController;
  Engyn::Ref<RandomSelectedWordsController> _randomSelectedWordsController;
  Engyn::Ref<WordButtonController> _wordButton;
  Engyn::Ref<BoardCellController> _cellButton;
  Engyn::Ref<LevelEditorImportExportController> _importExportController;

  // Members are passed by reference, so a visitor can fill them as well as read them. The struct
  // has no base class, hence no Super::Fields call. A new member needs a line here too, or no
  // visitor sees it.
  template <class V>
  void Fields(V& v) {
    v("_greenColor", _greenColor);
    v("_invalidWordColor", _invalidWordColor);
    v("_langDropdown", _langDropdown);
    v("_inputWord", _inputWord);
    v("_possibleWordsScroll", _possibleWordsScroll);
    v("_boardScroll", _boardScroll);
    v("_boardGridLayout", _boardGridLayout);
    v("_boardColumns", _boardColumns);
    v("_boardRows", _boardRows);
    v("CollectiblesController", CollectiblesController);
    v("_logText", _logText);
    v("ProgressBar", ProgressBar);
    v("_rightWriteDirectionButton", _rightWriteDirectionButton);
    v("_downWriteDirectionButton", _downWriteDirectionButton);
    v("StatsController", StatsController);
    v("_randomLayoutController", _randomLayoutController);
    v("_randomMasterWordController", _randomMasterWordController);
    v("_randomSelectedWordsController", _randomSelectedWordsController);
    v("_wordButton", _wordButton);
    v("_cellButton", _cellButton);
    v("_importExportController", _importExportController);
  }
};
