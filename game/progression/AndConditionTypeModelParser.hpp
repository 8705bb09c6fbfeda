/*
 * Builds an "and" condition from its payload, using the inherited readers for the repetitions and
 * the inner conditions; the latter go back through the parent family.
 */
#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/progression/AndConditionTypeModel.hpp"
#include "game/progression/ConditionContainerTypeModelParser.hpp"

// The family's "and" entries.
class AndConditionTypeModelParser : public ConditionContainerTypeModelParser {
 public:
  static constexpr const char* kName = "and";
  std::string Name() const override { return kName; }
  std::shared_ptr<IModelCondition> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override {
    // A null node is read as an empty dictionary, for which the repetitions are 1.
    const auto payload =
        data ? data->AsDic() : Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
    return std::make_shared<AndConditionTypeModel>(kName, ParseRepetitions(*payload),
                                                   ParseConditions(*payload));
  }
};
