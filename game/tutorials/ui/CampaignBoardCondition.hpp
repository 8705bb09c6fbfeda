#pragma once
#include "game/tutorials/ui/TutorialTriggerCondition.hpp"

// The board plays a campaign level (not a duel, nor infinite content, whose level numbers repeat
// the campaign's).
class CampaignBoardCondition : public TutorialTriggerCondition {
 public:
  CanLaunchTutorial OnLevelLoaded(BaseBoardController* boardController, const LevelModel* level) override;
};
