#pragma once
#include <string>

#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// One script row of the configuration, kept as it came; the script-event services read its steps.
class ScriptModel : public Engyn::Object {
 public:
  explicit ScriptModel(Attributes::AttrPtr<Attributes::Attr> data) : _data(std::move(data)) {}

  const Attributes::AttrPtr<Attributes::Attr>& Data() const { return _data; }
  std::string ToString() const override;

 private:
  Attributes::AttrPtr<Attributes::Attr> _data;
};

}  // namespace Lanternfold::ScriptEvents
