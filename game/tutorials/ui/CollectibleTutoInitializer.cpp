/*
 * Looks up the board's first collectible of the configured kind, finds the tile that shows it and
 * hands that tile, the text and the word mode to the special-tile step.
 */
#include "game/tutorials/ui/CollectibleTutoInitializer.hpp"

#include "framework/base/Log.hpp"
#include "game/board/TileBoardHelper.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/tutorials/ui/SpecialTileTutorial.hpp"
#include "platform/engyn/core/Exceptions.hpp"

CollectibleTutoInitializer::CollectibleTutoInitializer(BaseBoardController* boardController,
                                                       BaseCollectibleModel::CollectibleType collectibleType,
                                                       std::string tutoTid, bool forceWord)
    : _boardController(boardController),
      _collectibleType(collectibleType),
      _tutoTid(std::move(tutoTid)),
      _forceWord(forceWord) {}

void CollectibleTutoInitializer::Initialize(TutorialStep& tutorialStep) {
  // The cast comes before the board check, so a step of the wrong type throws even when the board
  // is gone.
  auto* step = dynamic_cast<SpecialTileTutorial*>(&tutorialStep);
  if (!step)
    throw Engyn::InvalidCastError("CollectibleTutoInitializer: the step is not a special-tile tutorial");
  auto* board = _boardController.Get();
  if (!board) return;
  Tile* found = nullptr;
  TileBoardHelper::WithFirstCollectible(
      _collectibleType, board->Model(),
      [&](const TileBoardHelper::TileRef& cell) { found = board->Tiles.TileView(cell); });
  // Null covers two cases: no collectible of that kind, or a cell without a tile view. The step's
  // own CustomInit is then not called.
  if (!found) {
    Lanternfold::Base::Log::e("CollectibleTutoInitializer", "No tile on screen holds the tutorial's item");
    return;
  }
  step->CustomInit(*found, Tid(_tutoTid), _forceWord);
}
