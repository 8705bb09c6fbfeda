#pragma once
#include "framework/script-events/BaseScriptEventParser.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/script-events/ScriptEventNames.hpp"
#include "framework/script-events/WaitAction.hpp"

namespace Lanternfold::ScriptEvents {

// Reads {"secs", "action"}; the nested action is parsed at once on the processor. Waits come
// from data: "secs" is a finite number from 0 to MaxSeconds, and a chain of waits nests at most
// MaxNesting deep (the bound the processor puts on arguments, at two levels a wait); otherwise
// the parse fails with a SerializationError.
class WaitActionParser : public BaseScriptEventParser<WaitAction> {
 public:
  static constexpr const char* AttrKeySeconds = "secs";
  static constexpr const char* AttrKeyAction = "action";
  static constexpr double MaxSeconds = 86400.0;
  static constexpr int MaxNesting = 256;

  // The processor outlives the parser.
  explicit WaitActionParser(IScriptEventProcessor* dispatcher)
      : BaseScriptEventParser(ScriptEventNames::Wait), _dispatcher(dispatcher) {}

 protected:
  WaitAction ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override;

 private:
  IScriptEventProcessor* _dispatcher;
  int _nesting = 0;
};

}  // namespace Lanternfold::ScriptEvents
