// The board controller's single-tile side: reveal handlers, hint tiles and power-ups, the select
// mode, and the items on the tiles.
#include <algorithm>

#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/OrderedInsertion.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/ClassicRevealHandler.hpp"
#include "game/board/ui/Tile.hpp"

std::vector<std::shared_ptr<RevealTileHandler>> BaseBoardController::DefaultRevealHandlers() {
  return {std::make_shared<ClassicRevealHandler>()};
}

void BaseBoardController::RegisterRevealHandler(std::shared_ptr<RevealTileHandler> handler) {
  if (!handler) return;
  InsertOrdered(_revealTileHandlers, handler,
                [](const std::shared_ptr<RevealTileHandler>& h) { return static_cast<int32_t>(h->Order()); });
}

void BaseBoardController::UnregisterRevealHandler(const std::shared_ptr<RevealTileHandler>& handler) {
  _revealTileHandlers.erase(std::remove(_revealTileHandlers.begin(), _revealTileHandlers.end(), handler),
                            _revealTileHandlers.end());
}

void BaseBoardController::StopHintRoutines() {
  if (_coroutineRunner)
    for (auto& routine : _hintRoutines)
      if (routine) _coroutineRunner->StopCoroutine(routine);
  _hintRoutines.clear();
}

bool BaseBoardController::HintPowerUp(const Engyn::Ref<Engyn::SceneObject>&) {
  return false;
}
bool BaseBoardController::SuperHintPowerUp(const Engyn::Ref<Engyn::SceneObject>&) {
  return false;
}
void BaseBoardController::StartLetterSelection(TileSelection, const TileRows&) {}
void BaseBoardController::StopLetterSelection() {}

bool BaseBoardController::GiveHintTile() {
  return false;
}
BaseBoardController::TileRows BaseBoardController::BuildTilesSelectableByPowerUps() {
  return {};
}
void BaseBoardController::RevealTileAndCheckWords(Tile&) {}
bool BaseBoardController::TryRevealTile(Tile&) {
  return false;
}
void BaseBoardController::HintTileFromTileList(TileRows&, const Engyn::Ref<Engyn::SceneObject>&, float,
                                               const Engyn::Ref<Engyn::SceneObject>&) {}
void BaseBoardController::HintTile(Tile&, const Engyn::Ref<Engyn::SceneObject>&, float,
                                   const Engyn::Ref<Engyn::SceneObject>&) {}
void BaseBoardController::HintTileFromLetterSelection(Tile&, const Engyn::Ref<Engyn::SceneObject>&, float) {}
Engyn::Routine BaseBoardController::DoHintDelayed(float, Engyn::Ref<Tile>, Engyn::Ref<Engyn::SceneObject>,
                                                  std::function<void()>, Engyn::Ref<Engyn::SceneObject>) {
  co_return;
}
void BaseBoardController::DoHint(Tile&, const Engyn::Ref<Engyn::SceneObject>&, std::function<void()>,
                                 const Engyn::Ref<Engyn::SceneObject>&) {}

std::vector<Engyn::Ref<ICollectible>> BaseBoardController::SpawnResourcesOnRandomTiles(
    int32_t, const Lanternfold::Attributes::AttrDic&) {
  return {};
}
bool BaseBoardController::CheckRemoveCollectibleType(CollectibleType) {
  return false;
}
Engyn::Vector2Int BaseBoardController::GetRandomPositionOnAvailableWord(Engyn::Vector2Int from) {
  return from;
}
void BaseBoardController::CheckCollectiblesOnWordCompleted() {}
