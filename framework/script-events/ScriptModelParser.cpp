#include "framework/script-events/ScriptModelParser.hpp"

namespace Lanternfold::ScriptEvents {

std::shared_ptr<ScriptModel> ScriptModelParser::Parse(const Attributes::AttrPtr<Attributes::Attr>& data) {
  return std::make_shared<ScriptModel>(data ? data->Clone() : Attributes::AttrPtr<Attributes::Attr>());
}

}  // namespace Lanternfold::ScriptEvents
