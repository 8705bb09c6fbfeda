#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/MoleEditor.hpp"
#include "game/level-editor/PyramidEditor.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/level-editor/ui/LevelEditorParts.hpp"
#include "platform/engyn/core/Vector2Int.hpp"

// AddLine stops here: the save pass takes no larger grid.
inline constexpr int32_t kMaxBoardRows = 11;

class BoardCellController;
class WordButtonController;

// The level editor's screen: a view over its LevelEditorBoard. Every action calls the model, then
// shows the model's grid, words and log again; the screen keeps no copy of them.
class LevelEditorController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(LevelEditorController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    Parts.Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnCheckPossibleWords", &LevelEditorController::OnCheckPossibleWords);
    m("SetRightWriteDirection", &LevelEditorController::SetRightWriteDirection);
    m("SetDownWriteDirection", &LevelEditorController::SetDownWriteDirection);
    m("GenerateBoard", &LevelEditorController::GenerateBoardAction);
    m("ResetBoard", &LevelEditorController::ResetBoard);
    m("MoveBoardToLeft", &LevelEditorController::MoveBoardToLeft);
    m("MoveBoardToRight", &LevelEditorController::MoveBoardToRight);
    m("MoveBoardToUp", &LevelEditorController::MoveBoardToUp);
    m("MoveBoardToDown", &LevelEditorController::MoveBoardToDown);
    m("AddLine", &LevelEditorController::AddLine);
    m("RemoveLine", &LevelEditorController::RemoveLine);
    m("UpdateBonusWords", &LevelEditorController::UpdateBonusWords);
    m("AddRandomWordsToBoard", &LevelEditorController::AddRandomWordsToBoard);
    m("GenerateRandomBoard", &LevelEditorController::GenerateRandomBoard);
    m("GenerateBoardKeepingLayout", &LevelEditorController::GenerateBoardKeepingLayout);
    m("GeneratePyramid", &LevelEditorController::GeneratePyramidAction);
    m("GenerateMoles", &LevelEditorController::GenerateMoles);
  }

  LevelEditorParts Parts;
  // The dictionary, the grid's model and the special-mode generators the screen shows.
  struct Models {
    WordFreqDictionary Dictionary;
    std::unique_ptr<LevelEditorBoard> Board;
    PyramidEditor Pyramid;
    std::unique_ptr<MoleEditor> Moles;
  } Model;
  bool BoardUpdateBlocked = false;

  Liveness& Life() { return _life; }
  LevelEditorBoard& Board() { return *Model.Board; }

  void OnLoad() override;
  void OnStart() override;
  void OnAppearing() override;

  // Designer actions.
  void OnLanguageChanged(int32_t languageId);
  void OnCheckPossibleWords();
  void SetRightWriteDirection();
  void SetDownWriteDirection();
  bool GenerateBoard();
  void ResetBoard() { EmptyBoard(); }
  void MoveBoardToLeft() { MoveBoard(-1, 0); }
  void MoveBoardToRight() { MoveBoard(1, 0); }
  void MoveBoardToUp() { MoveBoard(0, -1); }
  void MoveBoardToDown() { MoveBoard(0, 1); }
  void AddLine();
  void RemoveLine();
  void UpdateStats();
  void UpdateBonusWords();
  bool GetRandomMasterWord(int32_t numLetters, float minFreq, int32_t numWords);
  void AddRandomWordsToBoard();
  void GenerateRandomBoard();
  void GenerateBoardKeepingLayout();
  void GeneratePyramid(bool verbose);
  void GenerateMoles();
  void CellClicked(int32_t boardIndex);

  // Grid.
  void GenerateEmptyBoard();
  void EmptyBoard();
  void ValidateBoardWords(bool validateAll);
  void RepaintBoard();
  BoardCellController* GetBoardCell(int32_t row, int32_t column) const;
  void ForeachFilledCell(const std::function<void(int32_t column, int32_t row)>& action) const;
  std::vector<CrossWord> GetCoinWords() const;
  bool HasGeneratedBoard() const;
  // The model's grid into the cells, with board updates blocked.
  void ShowCells();
  // The model's possible words into the list's buttons.
  void ShowWordButtons();
  // The cell's text reached the model: keep it, move the typing, re-check.
  void CellEdited(int32_t boardIndex, const std::string& text, bool backspace);

  // Words.
  void SetInputWord(const std::string& letters);
  const std::vector<Engyn::Ref<WordButtonController>>& WordButtons() const { return _wordButtons; }
  void SelectWord(const WordButtonController& button, bool selected);

  // Collectible marks (pos x = column, y = row).
  void MarkCollectiblePos(Engyn::Vector2Int pos, const Engyn::Color& cellColor);
  void CleanCollectiblePos(Engyn::Vector2Int pos);
  void CleanAllCollectiblePos();
  void RepositionAllCollectiblePos(int32_t x, int32_t y);
  void RepaintAllCollectibles();

  // Typing.
  void MoveToNextBoardCell(int32_t boardIndex);
  void MoveToPreviousBoardCell(int32_t boardIndex);

  // Log.
  void AppendLogText(const std::string& message);
  void CleanLogText();
  std::string LogText() const;

  int32_t BoardColumns() const { return Parts._boardColumns; }
  int32_t BoardRows() const { return Parts._boardRows; }
  const std::vector<Engyn::Ref<BoardCellController>>& BoardCells() const { return _boardCells; }

 protected:
  // Widgets and routines that point back stop here.
  void OnDestroy() override;

 private:
  void GenerateBoardAction() { GenerateBoard(); }
  void GeneratePyramidAction() { GeneratePyramid(true); }
  void MoveBoard(int32_t dx, int32_t dy);
  Engyn::Ref<BoardCellController> MakeCell(int32_t index);
  void ShowLog();
  LayoutWeights CurrentLayoutWeights() const;

  std::vector<Engyn::Ref<BoardCellController>> _boardCells;
  std::vector<Engyn::Ref<WordButtonController>> _wordButtons;
  bool _rightDirectionEnabled = true;
  Liveness _life;
};
