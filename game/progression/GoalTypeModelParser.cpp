/*
 * Builds one goal definition from its configuration entry, handing the conditions and the reward
 * to the two parsers given at construction. The order of the conditions is kept, since a goal's
 * counters are matched to them by position.
 */
#include "game/progression/GoalTypeModelParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/progression/ConditionContainerTypeModelParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

std::shared_ptr<GoalTypeModel> GoalTypeModelParser::Parse(const AttrPtr<Attr>& data) {
  const AttrPtr<AttrDic> entry = data ? data->AsDic() : MakeAttr<AttrDic>();
  std::string id = entry->GetValue("id")->ToString();
  GoalTypeModel::Conditions conditions;
  const AttrPtr<AttrList> items = entry->Get("conditions")->AsList();
  for (const auto& item : *items) {
    std::shared_ptr<IModelCondition> condition =
        _conditionsParser ? _conditionsParser->Parse(AttrPtr<Attr>(item)) : nullptr;
    // Skipping the condition instead would move later ones to another counter and make the goal
    // easier to complete. Without a conditions parser, the first listed condition ends up here.
    if (!condition) throw Engyn::FormatError(ConditionContainerTypeModelParser::kEmptyCondition);
    conditions.push_back(std::move(condition));
  }
  AttrPtr<Attr> tutorial = entry->Get("tutorial");
  std::shared_ptr<IResourcesReward> reward =
      _rewardParser ? _rewardParser->Parse(entry->Get("reward")) : nullptr;
  // The reward may be null; claiming such a goal then pays nothing.
  return std::make_shared<GoalTypeModel>(std::move(id), std::move(conditions),
                                         tutorial ? tutorial->Clone() : nullptr, std::move(reward));
}
