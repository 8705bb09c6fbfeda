#pragma once
#include <vector>

#include "game/progression/ConditionContainerTypeModel.hpp"

// Holds when every inner condition has validated, each at some check: an inner condition that
// validated once stays counted for the container's whole life.
class AndConditionTypeModel : public ConditionContainerTypeModel {
 public:
  AndConditionTypeModel(const std::string& conditionName, int32_t repetitions, Conditions conditions);

  bool ValidateEvent(
      const std::shared_ptr<PlayerModel>& player,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& eventData) override;
  bool ValidateModel(const std::shared_ptr<PlayerModel>& player) override;

 private:
  bool Validate(const std::shared_ptr<PlayerModel>& player,
                const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& eventData,
                bool isEvent);

  // By the inner condition's index: it has validated.
  std::vector<bool> _validatedConditions;
};
