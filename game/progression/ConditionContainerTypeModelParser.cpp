/*
 * Reads the two parts of a container's payload: its repetitions, and its inner conditions, each
 * parsed through the parent family.
 */
#include "game/progression/ConditionContainerTypeModelParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

int32_t ConditionContainerTypeModelParser::ParseRepetitions(const AttrDic& data) {
  return data.ContainsKey("repetitions") ? data.GetValue("repetitions")->ToInt() : 1;
}

ConditionContainerTypeModel::Conditions ConditionContainerTypeModelParser::ParseConditions(
    const AttrDic& data) const {
  ConditionContainerTypeModel::Conditions conditions;
  const AttrPtr<AttrList> items = data.Get("conditions")->AsList();
  conditions.reserve(static_cast<size_t>(items->Count()));
  for (const auto& item : *items) {
    std::shared_ptr<IModelCondition> condition = _parent ? _parent->Parse(AttrPtr<Attr>(item)) : nullptr;
    // A missing family ends here too, as its result is null. Skipping the entry instead would
    // leave an "and" with fewer conditions to meet.
    if (!condition) throw Engyn::FormatError(kEmptyCondition);
    conditions.push_back(std::move(condition));
  }
  return conditions;
}
