#include "game/map/ui/InfiniteContentBoardModifier.hpp"

#include "game/map/InfiniteContentManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/TopBarView.hpp"

InfiniteContentBoardModifier::InfiniteContentBoardModifier()
    : StandardBoardModifier(), _infiniteContent(RootServices::TryResolve<InfiniteContentManager>()) {}

void InfiniteContentBoardModifier::LoadBackground(BoardSceneController&, bool) {
  // Waits for the board screen's background loader.
}

void InfiniteContentBoardModifier::UpdateLevelNumber(TopBarView& topBar, int32_t) {
  topBar.UpdateLevelRandom();
}
