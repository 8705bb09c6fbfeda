/*
 * Turns an "or" entry into an OrConditionTypeModel, leaving the repetitions and the inner
 * conditions to the base parser's helpers.
 */
#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/progression/ConditionContainerTypeModelParser.hpp"
#include "game/progression/OrConditionTypeModel.hpp"

// The family's "or" entries.
class OrConditionTypeModelParser : public ConditionContainerTypeModelParser {
 public:
  static constexpr const char* kName = "or";
  std::string Name() const override { return kName; }
  std::shared_ptr<IModelCondition> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override {
    // A missing entry is replaced by an empty dictionary, because both helpers below take the
    // dereferenced payload.
    const auto payload =
        data ? data->AsDic() : Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
    return std::make_shared<OrConditionTypeModel>(kName, ParseRepetitions(*payload),
                                                  ParseConditions(*payload));
  }
};
