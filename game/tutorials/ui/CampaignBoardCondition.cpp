/*
 * Answers YES only when a board exists and its mode's traits guide the first level; a null board
 * gives NO.
 */
#include "game/tutorials/ui/CampaignBoardCondition.hpp"

#include "game/board/ui/BaseBoardController.hpp"

CanLaunchTutorial CampaignBoardCondition::OnLevelLoaded(BaseBoardController* boardController,
                                                        const LevelModel* /*level*/) {
  return boardController && boardController->Model().ModeTraits().GuidesTheFirstLevel ? CanLaunchTutorial::YES
                                                                                      : CanLaunchTutorial::NO;
}
