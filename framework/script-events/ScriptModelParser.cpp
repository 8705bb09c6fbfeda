/*
 * Turns a list attribute into a script by passing its elements in order to one step parser, which
 * the constructors build or take ready made. A std::exception from any element is caught here, so
 * the caller gets either the whole script or one without steps.
 */
#include "framework/script-events/ScriptModelParser.hpp"

#include <exception>
#include <utility>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "framework/script-events/ScriptStepModelParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::ScriptEvents {

ScriptModelParser::ScriptModelParser() : _stepParser(std::make_shared<ScriptStepModelParser>()) {}

ScriptModelParser::ScriptModelParser(
    std::shared_ptr<Attributes::IAttrObjParser<ScriptConditionPtr>> conditionParser)
    : _stepParser(std::make_shared<ScriptStepModelParser>(std::move(conditionParser))) {}

ScriptModelParser::ScriptModelParser(std::shared_ptr<Attributes::IAttrObjParser<ScriptStepModel>> stepParser)
    : _stepParser(std::move(stepParser)) {}

std::shared_ptr<ScriptModel> ScriptModelParser::Parse(const Attributes::AttrPtr<Attributes::Attr>& data) {
  auto model = std::make_shared<ScriptModel>();
  // Null data, data that isn't a list, or a null step parser gives an empty script with no log
  // line.
  if (!data || !data->IsList() || !_stepParser) return model;
  auto list = data->AsList();
  try {
    if (list->Count() > MaxSteps) throw Engyn::SerializationError("A script holds at most 256 steps.");
    model->Steps.reserve(static_cast<size_t>(list->Count()));
    for (const auto& step : *list)
      model->Steps.push_back(_stepParser->Parse(Attributes::AttrPtr<Attributes::Attr>(step)));
  } catch (const std::exception& e) {
    Base::Log::e("ScriptEvents", "Script not read: " + Engyn::LoggedText(e.what()));
    // Steps read before the failing one go too, so half a script can't run.
    model->Steps.clear();
  }
  return model;
}

}  // namespace Lanternfold::ScriptEvents
