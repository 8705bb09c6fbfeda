/*
 * Adds up the validations of the inner conditions over successive calls. Event checks and model
 * checks run through Validate and share its marks, so one condition met by an event and another
 * met by a model check together complete the container.
 */
#include "game/progression/AndConditionTypeModel.hpp"

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;

// Sized from the base's `_conditions`, which is built first; the parameter has been moved from by
// then.
AndConditionTypeModel::AndConditionTypeModel(const std::string& conditionName, int32_t repetitions,
                                             Conditions conditions)
    : ConditionContainerTypeModel(conditionName, repetitions, std::move(conditions)),
      _validatedConditions(_conditions.size(), false) {}

bool AndConditionTypeModel::ValidateEvent(const std::shared_ptr<PlayerModel>& player,
                                          const AttrPtr<Attr>& eventData) {
  return Validate(player, eventData, true);
}

bool AndConditionTypeModel::ValidateModel(const std::shared_ptr<PlayerModel>& player) {
  return Validate(player, nullptr, false);
}

bool AndConditionTypeModel::Validate(const std::shared_ptr<PlayerModel>& player,
                                     const AttrPtr<Attr>& eventData, bool isEvent) {
  const size_t count = _conditions.size();
  size_t validated = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!_validatedConditions[i]) {
      IModelCondition& condition = *_conditions[i];
      // Goes on after a failure, so that later conditions still see this event.
      if (!(isEvent ? condition.ValidateEvent(player, eventData) : condition.ValidateModel(player))) continue;
      _validatedConditions[i] = true;
    }
    ++validated;
  }
  // With no inner conditions this is 0 == 0, so the container holds at once.
  return validated == count;
}
