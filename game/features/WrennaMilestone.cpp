/*
 * Turns one configuration row into a milestone, taking the goal first and then the reward pool.
 */
#include "game/features/WrennaMilestone.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/features/FeatureConfig.hpp"

using namespace Lanternfold::Attributes;

WrennaMilestone WrennaMilestoneParser::Parse(const AttrPtr<Attr>& data) {
  // A null row becomes an empty one, so it meets the same check as a row without a goal.
  const AttrPtr<AttrDic> row = data ? data->AsDic() : MakeAttr<AttrDic>();
  const int32_t goal = FeatureConfig::Require(*row, kGoalKey)->AsValue()->ToInt();
  return WrennaMilestone(goal, _poolParser.Parse(FeatureConfig::Require(*row, kRewardKey)));
}
