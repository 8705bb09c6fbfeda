#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/progression/GoalTypeModel.hpp"
#include "game/progression/IModelCondition.hpp"
#include "platform/engyn/core/Object.hpp"

// Reads one goal definition {"id", "conditions" (each by the condition family), "tutorial",
// "reward"}. A condition that cannot be read fails the whole definition.
class GoalTypeModelParser : public Engyn::Object,
                            public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<GoalTypeModel>> {
 public:
  using ConditionsParser = Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<IModelCondition>>;
  using RewardParser = Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<IResourcesReward>>;

  GoalTypeModelParser(std::shared_ptr<ConditionsParser> conditionsParser,
                      std::shared_ptr<RewardParser> rewardParser)
      : _conditionsParser(std::move(conditionsParser)), _rewardParser(std::move(rewardParser)) {}

  std::shared_ptr<GoalTypeModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<ConditionsParser> _conditionsParser;
  std::shared_ptr<RewardParser> _rewardParser;
};
