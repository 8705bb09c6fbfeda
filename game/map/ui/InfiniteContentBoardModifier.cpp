/*
 * Gives an infinite-content board a randomly picked background and a top bar without a level
 * number, and leaves the rest to StandardBoardModifier.
 */
#include "game/map/ui/InfiniteContentBoardModifier.hpp"

#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/InfiniteContentManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/TopBarView.hpp"

InfiniteContentBoardModifier::InfiniteContentBoardModifier()
    : StandardBoardModifier(), _infiniteContent(RootServices::TryResolve<InfiniteContentManager>()) {}

void InfiniteContentBoardModifier::LoadBackground(BoardSceneController& boardScene, bool isNewLevel) {
  Engyn::Ref<BoardBackgroundLoader> loader = boardScene.BackgroundLoader();
  // Without a loader the method ends before SetLevelBackground, so whatever background was set
  // before stays.
  if (!loader) return;
  loader->LoadRandomLevelBackground(isNewLevel);
  SetLevelBackground(loader->LoadedTexture());
}

void InfiniteContentBoardModifier::UpdateLevelNumber(TopBarView& topBar, int32_t) {
  topBar.UpdateLevelRandom();
}
