#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/script-events/ScriptStepModel.hpp"

namespace Lanternfold::ScriptEvents {

// Reads a step: {"name", "args", "forward", "backward"}, the conditions in the family form.
class ScriptStepModelParser : public Engyn::Object, public Attributes::IAttrObjParser<ScriptStepModel> {
 public:
  static constexpr const char* AttrKeyName = "name";
  static constexpr const char* AttrKeyArguments = "args";
  static constexpr const char* AttrKeyForward = "forward";
  static constexpr const char* AttrKeyBackward = "backward";

  // Over the base set of condition parsers.
  ScriptStepModelParser();
  explicit ScriptStepModelParser(
      std::shared_ptr<Attributes::IAttrObjParser<ScriptConditionPtr>> conditionParser);

  ScriptStepModel Parse(const Attributes::AttrPtr<Attributes::Attr>& data) override;

 private:
  std::shared_ptr<Attributes::IAttrObjParser<ScriptConditionPtr>> _conditionParser;
};

}  // namespace Lanternfold::ScriptEvents
