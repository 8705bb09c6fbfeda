/*
 * Reads three limits from the event's globals, then builds its milestone chain from the rows in
 * the feature's own table.
 */
#include "game/features/WrennaFeatureModel.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/features/FeatureConfig.hpp"

using namespace Lanternfold::Attributes;

void WrennaFeatureModel::SetConfig(const AttrDic& featureConfig, const AttrDic& featureConfigGlobals) {
  _featureMaxResetAmount =
      FeatureConfig::Require(featureConfigGlobals, kReplayMaxAmountKey)->AsValue()->ToInt();
  _foodBoardPercentage = static_cast<float>(
      FeatureConfig::Require(featureConfigGlobals, kFoodBoardPercentageKey)->AsValue()->ToDouble());
  _foodBoardMinAmount =
      FeatureConfig::Require(featureConfigGlobals, kFoodBoardMinAmountKey)->AsValue()->ToInt();
  SetMilestones(featureConfig);
}

void WrennaFeatureModel::SetMilestones(const AttrDic& featureConfig) {
  const AttrPtr<AttrList> rows = FeatureConfig::Require(featureConfig, kMilestonesKey)->AsList();
  std::vector<WrennaMilestone> milestones;
  // The parser borrows the model's pool parser by reference and lives for this call only.
  WrennaMilestoneParser parser(_poolParser);
  for (int32_t i = 0; i < rows->Count(); ++i) milestones.push_back(parser.Parse(rows->Get(i)));
  // Rows may come in any order: goals 30, 10, 20 end as 10, 20, 30. The manager's first-match
  // searches and its previous-goal lookup rely on this. Equal goals have no defined order between
  // them.
  std::sort(milestones.begin(), milestones.end(),
            [](const WrennaMilestone& a, const WrennaMilestone& b) { return a.Goal() < b.Goal(); });
  // A row that does not read leaves the chain of the last table whole.
  _milestones = std::move(milestones);
}
