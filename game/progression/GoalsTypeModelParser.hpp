#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/progression/GoalTypeModelParser.hpp"
#include "game/progression/GoalsTypeModel.hpp"

// Reads the configuration's "goals" table (a list of definitions) in list order. A definition that
// cannot be read is left out with one error line, as is a later one repeating an id; the others
// load.
class GoalsTypeModelParser : public Engyn::Object,
                             public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<GoalsTypeModel>> {
 public:
  // With the condition family of "and" and "or" and the resources-reward reader.
  GoalsTypeModelParser();
  GoalsTypeModelParser(std::shared_ptr<GoalTypeModelParser::ConditionsParser> conditionsParser,
                       std::shared_ptr<GoalTypeModelParser::RewardParser> rewardParser);

  std::shared_ptr<GoalsTypeModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

  // The standard condition family: "and" and "or".
  static std::shared_ptr<GoalTypeModelParser::ConditionsParser> MakeConditionsParser();

 private:
  GoalTypeModelParser _goalParser;
};
