#pragma once
#include "game/tutorials/ui/TutorialTriggerCondition.hpp"

// The board's mode lets the campaign's guided first level play (a duel's level 1 does not).
class CampaignBoardCondition : public TutorialTriggerCondition {
 public:
  CanLaunchTutorial OnLevelLoaded(BaseBoardController* boardController, const LevelModel* level) override;
};
