/*
 * Reads a wait's delay and has the processor parse its action, which can lead back here when a
 * wait holds a wait.
 */
#include "framework/script-events/WaitActionParser.hpp"

#include <cmath>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/script-events/ScriptEventProcessorExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ScriptEvents {

WaitAction WaitActionParser::ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) {
  WaitAction action;
  Attributes::AttrPtr<Attributes::AttrDic> dic =
      data ? data->AsDic() : Attributes::MakeAttr<Attributes::AttrDic>();
  Attributes::AttrPtr<Attributes::Attr> seconds;
  if (dic->TryGet(AttrKeySeconds, seconds) && seconds) {
    const double value = seconds->AsValue()->ToDouble();
    // Without isfinite a NaN would pass, as both comparisons are false for it.
    if (!std::isfinite(value) || value < 0 || value > MaxSeconds)
      throw Engyn::SerializationError("\"secs\" of a wait must be a number of seconds from 0 to 86400.");
    action.Seconds = static_cast<float>(value);
  }
  // With 256 waits open, the next one is refused before it is counted.
  if (_nesting >= MaxNesting) throw Engyn::SerializationError("Waits nested deeper than 256 levels.");
  ++_nesting;
  // Takes the count back on a throw as well, so a failed parse doesn't use up depth for later
  // ones.
  struct Restore {
    int& nesting;
    ~Restore() { --nesting; }
  } restore{_nesting};
  if (_dispatcher)
    action.Action = ScriptEventProcessorExtensions::Parse(*_dispatcher, dic->Get(AttrKeyAction)->AsDic());
  return action;
}

}  // namespace Lanternfold::ScriptEvents
