/*
 * Supplies default answers for a game mode's view: layout values read from the board's settings,
 * and animation hooks that add no delay. The layout getters look the settings up on each call and
 * fall back to a gap of 1 or an empty reference without them. The hooks given a callback run it
 * before they return, so a caller waiting on it goes straight on.
 */
#include "game/board/GameModeView.hpp"

#include "game/board/BoardConfigData.hpp"
#include "game/board/BoardModel.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

int32_t GameModeView::VerticalTileSeparation() const {
  const auto& config = _baseBoardController.Config();
  return config ? config->TileSeparation : 1;
}

Engyn::Ref<Engyn::RectTransform> GameModeView::BackBoard() const {
  const auto& config = _baseBoardController.Config();
  return config ? config->DefaultBackBoard : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::SceneObject> GameModeView::FrontBoard() const {
  const auto& config = _baseBoardController.Config();
  // The settings may exist without a front board, so both are checked before the scene object is
  // asked for.
  if (!config || !config->FronBoard) return {};
  return Engyn::Ref<Engyn::SceneObject>(&config->FronBoard->GetSceneObject());
}

float GameModeView::InitiatePauseBeforeTileTravelAnimation(const WordData&) const {
  return 0.f;
}

// The first callback is never called here; an empty defaultAction is skipped, since calling an
// empty std::function throws.
void GameModeView::DisplayEnterLevelTileAnimation(const std::function<void()>&,
                                                  const std::function<void()>& defaultAction) {
  if (defaultAction) defaultAction();
}

void GameModeView::InitiatePauseHintTilePowerUp(const std::function<void(float)>& endPauseCallback) {
  if (endPauseCallback) endPauseCallback(0.f);
}
