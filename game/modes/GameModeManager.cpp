/*
 * Supplies the default rules of a mode and the list of actions that undo its registrations.
 * Display sizes come from the board's level, and quitting or winning goes straight on to the
 * caller's action. Each Register method pairs a registration with a stop action, and Stop runs the
 * list.
 */
#include "game/modes/GameModeManager.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/BoardModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/RootServices.hpp"

int32_t GameModeManager::RowsToDisplayCount(const BoardModel& board) const {
  const auto& level = board.Level();
  return level ? level->Rows() : 0;
}

int32_t GameModeManager::ColumnsToDisplayCount(const BoardModel& board) const {
  const auto& level = board.Level();
  return level ? level->Columns() : 0;
}

void GameModeManager::QuitLevel(bool, const std::function<void()>& onQuitLevel) {
  if (onQuitLevel) onQuitLevel();
}

void GameModeManager::LaunchEndLevelSuccess(const std::function<void()>& action) {
  if (action) action();
}

int32_t GameModeManager::GetExtraTimeAfterReplaying() const {
  // Looked up: the rules are data the board's model holds, asked this once per replay.
  auto game = RootServices::TryResolve<GameModel>();
  // No game or no configuration means no extra time.
  if (!game || !game->Config()) return 0;
  return game->Config()->GetGlobal("replay_time_level_extra_time")->AsValue()->ToInt();
}

void GameModeManager::RegisterOnStartInitManager(BoardModel& board, OnBaseBoardStartInitManager* manager) {
  // Registered first, so a registration that throws leaves no stop action behind.
  board.BaseBoardInitializationManager().RegisterOnStartInitManager(manager);
  // The action keeps a reference to the board and a plain pointer to the stage, so both must still
  // exist when Stop runs.
  AddOnStopAction(
      [&board, manager] { board.BaseBoardInitializationManager().RemoveOnStartInitManager(manager); });
}

void GameModeManager::RegisterOnInitializedManager(BoardModel& board,
                                                   OnBaseBoardInitializedManager* manager) {
  board.BaseBoardInitializationManager().RegisterOnInitializedManager(manager);
  AddOnStopAction(
      [&board, manager] { board.BaseBoardInitializationManager().RemoveOnInitializedManager(manager); });
}

void GameModeManager::AddOnStopAction(std::function<void()> action) {
  _stopActions.push_back(std::move(action));
}

void GameModeManager::Stop() {
  // A copy: an action may add stop actions.
  std::vector<std::function<void()>> actions = _stopActions;
  // Walks the copy, since growing the member during the loop would invalidate its iterators. If
  // the first of two actions adds a third, this run still calls just two.
  for (const auto& action : actions)
    if (action) action();
}
