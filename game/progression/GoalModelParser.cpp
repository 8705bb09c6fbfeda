/*
 * Converts one goal's saved state to a GoalModel and back. The definition is not saved: Parse
 * finds it again by id in the configuration, and Serialize writes only the id, the two flags and
 * the counters, under the keys Parse reads.
 */
#include "game/progression/GoalModelParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/progression/GoalsTypeModel.hpp"

using namespace Lanternfold::Attributes;

std::shared_ptr<GoalModel> GoalModelParser::Parse(const AttrPtr<Attr>& data) {
  const AttrPtr<AttrDic> entry = data ? data->AsDic() : MakeAttr<AttrDic>();
  std::string id = entry->GetValue("id")->ToString();
  const std::shared_ptr<GoalsTypeModel> definitions = _config ? _config->Goals() : nullptr;
  std::shared_ptr<GoalTypeModel> definition = definitions ? definitions->GetGoalById(id) : nullptr;
  if (!definition) return nullptr;
  std::vector<int32_t> repetitions;
  const AttrPtr<AttrList> counters = entry->Get("repetitions_validated")->AsList();
  repetitions.reserve(static_cast<size_t>(counters->Count()));
  // An empty entry becomes 0 rather than being skipped, because a counter belongs to the condition
  // at the same position.
  for (const auto& counter : *counters)
    repetitions.push_back(counter ? AttrPtr<Attr>(counter)->AsValue()->ToInt() : 0);
  // The constructor checks the counters again, so a state saved as not completed with counter 3
  // loads as completed if its only condition now requires 2.
  return std::make_shared<GoalModel>(std::move(id), entry->GetValue("completed")->ToBool(),
                                     entry->GetValue("claimed")->ToBool(), std::move(definition),
                                     std::move(repetitions));
}

AttrPtr<Attr> GoalModelParser::Serialize(const std::shared_ptr<GoalModel>& goal) {
  auto dic = MakeAttr<AttrDic>();
  // No goal gives an empty dictionary, not a null pointer.
  if (!goal) return dic;
  dic->SetValue("id", goal->Id());
  dic->SetValue("completed", goal->Completed());
  dic->SetValue("claimed", goal->Claimed());
  auto counters = MakeAttr<AttrList>();
  for (int32_t counter : goal->RepetitionsValidated()) counters->AddValue(counter);
  dic->Set("repetitions_validated", counters);
  return dic;
}
