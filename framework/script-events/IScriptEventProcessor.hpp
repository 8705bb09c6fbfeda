#pragma once
#include <memory>
#include <string>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::ScriptEvents {

class IScriptEventSerializer;

// The script-event bus: named events with attribute arguments, and the serialisers that turn
// typed events into them.
class IScriptEventProcessor {
 public:
  virtual ~IScriptEventProcessor() = default;
  // Adds the serialiser once; one already registered is ignored.
  virtual void RegisterSerializer(std::shared_ptr<IScriptEventSerializer> serializer) = 0;
  // Raises the named script event; `arguments` may be none.
  virtual void Process(const std::string& name, Attributes::AttrPtr<Attributes::Attr> arguments) = 0;
};

}  // namespace Lanternfold::ScriptEvents
