#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/board-screens/DictionaryRequestSource.hpp"
#include "game/board/BoardResult.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
struct Color;
class SceneObject;
}  // namespace Engyn
class BaseBoardController;
class GameModeScreen;

// What the board shows over itself: the end-level popup, the replay popups, the messages, the
// dictionary, the daily-goal popups and the level label. A part of the board controller, which
// owns it; it pushes on the controller's stack (StackController) and reads its settings.
class BoardPopups {
 public:
  explicit BoardPopups(BaseBoardController& board) : _board(board) {}
  BoardPopups(const BoardPopups&) = delete;
  BoardPopups& operator=(const BoardPopups&) = delete;

  // The bundle's end-level popup view shows the result.
  void ShowEndLevelPopup(BoardResult result);
  void ShowReplayTimePopup(std::function<void()> noPressed, std::function<void()> yesPressed);
  void ShowReplayBombPopup(std::function<void()> noPressed, std::function<void()> yesPressed);
  void ShowMessage(const std::string& messageKey, const std::vector<std::string>& parameters,
                   const Engyn::Color& backgroundColor, float appearTime);
  void ShowMessage(const std::string& messageKey, const Engyn::Color& backgroundColor, float appearTime);
  void OpenDictionary(std::vector<std::string> words, DictionaryRequestSource source);
  // The top bar's dictionary button: the words found, then the bonus words.
  void OnDictionaryUISelected();
  // Pops what lies over the board screen; stops on an empty stack or one without the board.
  void ClosePopups();
  void LabelAppear();
  void LabelDisappear();
  // Shows the daily-goal popups after progress.
  Engyn::Routine IncreaseDailyGoalProgress();
  // Once the intro has ended: the daily goal's unlock popup, the first time it may show.
  void ShowDailyGoalUnlock();

  // The mode's bundle as the screens hold it (the board's model holds its data half), set at each
  // level start; the board screen owns it and outlives the board, so it reads none once it is gone.
  void SetModeScreenHandlers(::GameModeScreen& handlers);
  const Guarded<::GameModeScreen>& ModeScreenHandlers() const { return _modeScreenHandlers; }

 private:
  // Takes the board as an argument; runs under WhileAlive.
  static Engyn::Routine ShowDailyGoalPopups(BaseBoardController* board);
  // The board screen's object on the stack; none without a screen.
  const Engyn::SceneObject* BoardScreenObject() const;

  BaseBoardController& _board;
  Guarded<::GameModeScreen> _modeScreenHandlers;
};
