/*
 * Holds a container's inner conditions, checks them once at construction and answers event
 * matching by asking them in turn.
 */
#include "game/progression/ConditionContainerTypeModel.hpp"

#include "platform/engyn/core/Exceptions.hpp"

ConditionContainerTypeModel::ConditionContainerTypeModel(const std::string&, int32_t repetitions,
                                                         Conditions conditions)
    : _conditions(std::move(conditions)), _requiredRepetitions(repetitions) {
  // Reads the member because the parameter has been moved from. Refusing null here lets Matches
  // and the derived classes use entries unchecked.
  for (const auto& condition : _conditions) {
    if (!condition) throw Engyn::ArgumentNullError("conditions");
    if (condition->RequiredRepetitions() > 1) throw Engyn::Exception(kRepetitionsRefused);
  }
}

bool ConditionContainerTypeModel::Matches(
    const std::string& name,
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& arguments) {
  for (const auto& condition : _conditions)
    if (condition->Matches(name, arguments)) return true;
  // An empty container matches no event.
  return false;
}
