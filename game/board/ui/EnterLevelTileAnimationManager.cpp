/*
 * Gives each tile a start delay from its row and column, then arms a single timer for the end of
 * the whole intro. IsAnimating is true from the start of the call until that timer fires
 * SignalEndAnimation, which also tells the listener. A later call replaces the timer.
 */
#include "game/board/ui/EnterLevelTileAnimationManager.hpp"

#include <algorithm>
#include <limits>

#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/LevelModel.hpp"
#include "platform/engyn/anim/Tween.hpp"

EnterLevelTileAnimationManager::EnterLevelTileAnimationManager(std::shared_ptr<LevelModel> level,
                                                               const BaseBoardController& board)
    : _level(std::move(level)), _board(board) {}

EnterLevelTileAnimationManager::~EnterLevelTileAnimationManager() {
  // The trigger calls back into this manager.
  if (_endTrigger) _endTrigger->Kill();
}

float EnterLevelTileAnimationManager::ComputeDelayForRow(float rowDelay, const ITileStateView& tile,
                                                         int32_t minRow, int32_t maxRow,
                                                         AppearDirection appearDirection) {
  const int32_t row = tile.BoardPosition().x;
  return appearDirection == AppearDirection::TopToBottom ? static_cast<float>(row - minRow) * rowDelay
                                                         : static_cast<float>(maxRow - row) * rowDelay;
}

float EnterLevelTileAnimationManager::PlayTileAppearAnimation(
    float columnAnimationDelay, const std::vector<Engyn::Ref<TileState>>& tileList,
    AppearDirection appearDirection) {
  _isAnimating = true;
  int32_t minRow = std::numeric_limits<int32_t>::max();
  int32_t maxRow = 0;
  for (const auto& tile : tileList) {
    if (!tile) continue;
    minRow = std::min(minRow, tile->BoardPosition().x);
    maxRow = std::max(maxRow, tile->BoardPosition().x);
  }
  const int32_t rows = _level ? _level->Rows() : 0;
  // A level of 10 rows gives 0.05 seconds a row; no level or no rows gives no row delay, which
  // avoids a division by zero.
  const float rowDelay = rows > 0 ? kRowsSpan / static_cast<float>(rows) : 0.f;
  float end = 0.f;
  for (const auto& tile : tileList) {
    if (!tile) continue;
    const float delay = ComputeDelayForRow(rowDelay, *tile, minRow, maxRow, appearDirection) +
                        static_cast<float>(tile->BoardPosition().y) * columnAnimationDelay;
    Tile* drawn = _board.Tiles.TileView(tile);
    // The list's last tile decides the end, as the grid lists row by row.
    end = drawn ? drawn->AppearScaleAnimation(delay) : delay + Tile::_kAppearDuration;
  }
  if (end < 0.f) end = 0.f;
  // The former timer goes first, so it can't signal the end of an intro that has been started
  // over.
  if (_endTrigger) _endTrigger->Kill();
  _endTrigger = Engyn::tween::MakeSequence();
  _endTrigger->AppendInterval(end);
  _endTrigger->AppendCallback([this] { SignalEndAnimation(); });
  _endTrigger->SetId(kEndTriggerId);
  return end;
}

void EnterLevelTileAnimationManager::SignalEndAnimation() {
  // Cleared before the call, so the listener already reads IsAnimating as false.
  _isAnimating = false;
  if (OnAnimationCompleted) OnAnimationCompleted();
}
