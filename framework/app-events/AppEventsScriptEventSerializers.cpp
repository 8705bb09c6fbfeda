/*
 * Turns the app's typed events into attributes for the script side. The result takes one of three
 * shapes: a bare integer for events with a priority or level, a dictionary for the launch source,
 * and an empty attribute for events that carry no data. No serializer keeps state, so each result
 * depends on its event alone.
 */
#include "framework/app-events/AppEventsScriptEventSerializers.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrInt.hpp"

namespace Lanternfold::AppEvents {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrEmpty;
using Attributes::AttrInt;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

AttrPtr<Attr> AppWillGoBackgroundEventSerializer::SerializeEvent(const AppWillGoBackgroundEvent& event) {
  return MakeAttr<AttrInt>(event.Priority);
}
AttrPtr<Attr> AppGameWasLoadedEventSerializer::SerializeEvent(const AppGameWasLoadedEvent& event) {
  return MakeAttr<AttrInt>(event.Priority);
}
AttrPtr<Attr> AppGameWillRestartEventSerializer::SerializeEvent(const AppGameWillRestartEvent& event) {
  return MakeAttr<AttrInt>(event.Priority);
}
AttrPtr<Attr> AppLevelWasLoadedEventSerializer::SerializeEvent(const AppLevelWasLoadedEvent& event) {
  return MakeAttr<AttrInt>(event.Level);
}
// For an ordinary start the URI and scheme are empty strings and the parameters an empty
// dictionary, so the three keys are set in either case.
AttrPtr<Attr> AppOpenedFromSourceEventSerializer::SerializeEvent(const AppOpenedFromSourceEvent& event) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(AppOpenedFromSourceKeys::AttrKeyUri, event.Source.ToString());
  dic->SetValue(AppOpenedFromSourceKeys::AttrKeyScheme, event.Source.Scheme());
  // Launch parameters come with names of their own; in a nested dictionary a parameter called
  // "uri" cannot overwrite the entry above.
  auto params = MakeAttr<AttrDic>();
  for (const auto& [key, value] : event.Source.Parameters()) params->SetValue(key, value);
  dic->Set(AppOpenedFromSourceKeys::AttrKeyParameters, params);
  return dic;
}
AttrPtr<Attr> AppWasOnBackgroundEventSerializer::SerializeEvent(const AppWasOnBackgroundEvent&) {
  return MakeAttr<AttrEmpty>();
}
AttrPtr<Attr> AppWasCoveredEventSerializer::SerializeEvent(const AppWasCoveredEvent&) {
  return MakeAttr<AttrEmpty>();
}
AttrPtr<Attr> AppReceivedMemoryWarningEventSerializer::SerializeEvent(const AppReceivedMemoryWarningEvent&) {
  return MakeAttr<AttrEmpty>();
}
AttrPtr<Attr> AppQuitEventSerializer::SerializeEvent(const AppQuitEvent&) {
  return MakeAttr<AttrEmpty>();
}

}  // namespace Lanternfold::AppEvents
