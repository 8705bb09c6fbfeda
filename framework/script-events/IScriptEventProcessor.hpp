#pragma once
#include <memory>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Engyn {
class Object;
}

namespace Lanternfold::ScriptEvents {

class IScriptCondition;
class IScriptEventParser;
class IScriptEventSerializer;
class IScriptEventsBridge;

using ScriptArgs = Attributes::AttrPtr<Attributes::Attr>;
// A listener of one name: the event's arguments.
using ScriptEventArgsHandler = Engyn::Action<const ScriptArgs&>;
// A listener of several names: the event's name and arguments.
using ScriptEventHandler = Engyn::Action<const std::string&, const ScriptArgs&>;

// The bus of named script events. Listeners are keyed by their callback and removed by an
// equal callback or when their token goes, whichever comes first; a change made while an event
// is processed takes effect from the next outermost processing.
class IScriptEventProcessor : public virtual Engyn::IDisposable {
 public:
  [[nodiscard]] virtual Engyn::Subscription RegisterHandler(const std::string& name,
                                                            const ScriptEventArgsHandler& handler) = 0;
  [[nodiscard]] virtual Engyn::Subscription RegisterHandler(const ScriptEventHandler& handler) = 0;
  [[nodiscard]] virtual Engyn::Subscription RegisterHandler(std::shared_ptr<IScriptCondition> condition,
                                                            const ScriptEventHandler& handler) = 0;
  virtual bool UnregisterHandler(const ScriptEventArgsHandler& handler) = 0;
  virtual bool UnregisterHandler(const ScriptEventHandler& handler) = 0;
  // Adds the plug-in once; none or one already registered is ignored.
  virtual void RegisterSerializer(std::shared_ptr<IScriptEventSerializer> serializer) = 0;
  virtual void RegisterParser(std::shared_ptr<IScriptEventParser> parser) = 0;
  // Loads the bridge once with this processor and the action processor.
  virtual void RegisterBridge(std::shared_ptr<IScriptEventsBridge> bridge) = 0;
  // Posts the named event; `args` may be none.
  virtual void Process(const std::string& name, ScriptArgs args) = 0;
  // The typed record of the last parser of that name, else a ScriptEvent.
  virtual std::shared_ptr<Engyn::Object> Parse(const std::string& name, const ScriptArgs& args) = 0;
};

}  // namespace Lanternfold::ScriptEvents
