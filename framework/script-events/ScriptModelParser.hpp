#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/script-events/ScriptModel.hpp"

namespace Lanternfold::ScriptEvents {

// Reads one script row of the configuration.
class ScriptModelParser : public Engyn::Object,
                          public Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>> {
 public:
  std::shared_ptr<ScriptModel> Parse(const Attributes::AttrPtr<Attributes::Attr>& data) override;
};

}  // namespace Lanternfold::ScriptEvents
