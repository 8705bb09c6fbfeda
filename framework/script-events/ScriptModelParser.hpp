#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/script-events/ScriptModel.hpp"
#include "framework/script-events/ScriptStepModel.hpp"

namespace Lanternfold::ScriptEvents {

// Reads a script: a list of steps. Scripts are data: a script of more than MaxSteps steps, or
// one whose steps fail to read, is logged in one line and read as a script of no steps, which
// runs nothing.
class ScriptModelParser : public Engyn::Object,
                          public Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>> {
 public:
  static constexpr int MaxSteps = 256;

  // Over the base set of condition parsers.
  ScriptModelParser();
  explicit ScriptModelParser(std::shared_ptr<Attributes::IAttrObjParser<ScriptConditionPtr>> conditionParser);
  explicit ScriptModelParser(std::shared_ptr<Attributes::IAttrObjParser<ScriptStepModel>> stepParser);

  std::shared_ptr<ScriptModel> Parse(const Attributes::AttrPtr<Attributes::Attr>& data) override;

 private:
  std::shared_ptr<Attributes::IAttrObjParser<ScriptStepModel>> _stepParser;
};

}  // namespace Lanternfold::ScriptEvents
