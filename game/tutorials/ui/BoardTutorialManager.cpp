#include "game/tutorials/ui/BoardTutorialManager.hpp"

#include "game/board/ui/BaseBoardController.hpp"

void BoardTutorialManager::Init(BaseBoardController* boardController,
                                const Engyn::Ref<BoardSceneController>& boardScene) {
  _boardController = boardController;
  _boardScene = boardScene;
}
