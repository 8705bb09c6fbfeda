#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/progression/IModelCondition.hpp"
#include "platform/engyn/core/Object.hpp"

// A condition made of inner conditions ("and", "or"), the form configuration goals are built from.
// It matches an event any inner condition matches; the repetitions are the container's own.
class ConditionContainerTypeModel : public Engyn::Object, public IModelCondition {
 public:
  using Conditions = std::vector<std::shared_ptr<IModelCondition>>;
  static constexpr const char* kRepetitionsRefused =
      "Condition container cannot contain conditions with repetitions. Set the repetitions in the container "
      "itself or use a condition array";

  // The name is not kept. An inner condition needing more than one repetition is refused.
  ConditionContainerTypeModel(const std::string& conditionName, int32_t repetitions, Conditions conditions);

  const Conditions& GetConditions() const { return _conditions; }
  int32_t RequiredRepetitions() const override { return _requiredRepetitions; }
  bool Matches(const std::string& name,
               const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& arguments) override;

 protected:
  Conditions _conditions;

 private:
  int32_t _requiredRepetitions;
};
