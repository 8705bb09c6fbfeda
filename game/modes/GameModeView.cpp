/*
 * Supplies the neutral view that a mode gets when it overrides nothing. The getters ask the board
 * for its layout at each call and keep no copy, falling back to 1 or an empty reference when there
 * is none. The sequence hooks add no delay and run their callback before they return.
 */
#include "game/modes/GameModeView.hpp"

#include "game/board/BoardModel.hpp"
#include "game/board/IBoardLayout.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

int32_t GameModeView::VerticalTileSeparation() const {
  const IBoardLayout* layout = _baseBoardController.Layout();
  return layout ? layout->TileSeparation() : 1;
}

Engyn::Ref<Engyn::RectTransform> GameModeView::BackBoard() const {
  const IBoardLayout* layout = _baseBoardController.Layout();
  return layout ? layout->DefaultBackBoard() : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::SceneObject> GameModeView::FrontBoard() const {
  const IBoardLayout* layout = _baseBoardController.Layout();
  return layout ? layout->FrontBoard() : Engyn::Ref<Engyn::SceneObject>();
}

float GameModeView::InitiatePauseBeforeTileTravelAnimation(const WordData&) const {
  return 0.f;
}

// The finished callback is left uncalled here; an override that plays its own entry receives both
// functions.
void GameModeView::DisplayEnterLevelTileAnimation(const std::function<void()>&,
                                                  const std::function<void()>& defaultAction) {
  if (defaultAction) defaultAction();
}

void GameModeView::InitiatePauseHintTilePowerUp(const std::function<void(float)>& endPauseCallback) {
  if (endPauseCallback) endPauseCallback(0.f);
}
