/*
 * Declares one serializer class per app event through a macro, each handing its script event name
 * to the base class, and the dictionary keys that the opened-from-source serializer writes. The
 * macro only declares SerializeEvent, so each class also needs its body in the source file, and it
 * is undefined again after its last use.
 */
#pragma once
#include "framework/app-events/AppEventsScriptEvents.hpp"
#include "framework/script-events/BaseScriptEventSerializer.hpp"

namespace Lanternfold::AppEvents {

// The nine serializers of the app's typed events, named by their script events.
#define LF_APP_EVENT_SERIALIZER(Serializer, Event, ScriptName)                         \
  class Serializer final : public ScriptEvents::BaseScriptEventSerializer<Event> {     \
   public:                                                                             \
    static constexpr const char* EventName = ScriptName;                               \
    Serializer() : BaseScriptEventSerializer<Event>(EventName) {}                      \
                                                                                       \
   protected:                                                                          \
    Attributes::AttrPtr<Attributes::Attr> SerializeEvent(const Event& event) override; \
  };

// The script name is written out because it does not always follow from the class name:
// AppReceivedMemoryWarningEvent goes out as "event.app.memory_warning". Scripts see this string,
// so changing it cuts off those that listen for the old one.
LF_APP_EVENT_SERIALIZER(AppWillGoBackgroundEventSerializer, AppWillGoBackgroundEvent,
                        "event.app.will_go_background")
LF_APP_EVENT_SERIALIZER(AppGameWasLoadedEventSerializer, AppGameWasLoadedEvent, "event.app.game_was_loaded")
LF_APP_EVENT_SERIALIZER(AppGameWillRestartEventSerializer, AppGameWillRestartEvent,
                        "event.app.game_will_restart")
LF_APP_EVENT_SERIALIZER(AppLevelWasLoadedEventSerializer, AppLevelWasLoadedEvent,
                        "event.app.level_was_loaded")
LF_APP_EVENT_SERIALIZER(AppOpenedFromSourceEventSerializer, AppOpenedFromSourceEvent,
                        "event.app.opened_from_source")
LF_APP_EVENT_SERIALIZER(AppWasOnBackgroundEventSerializer, AppWasOnBackgroundEvent,
                        "event.app.was_on_background")
LF_APP_EVENT_SERIALIZER(AppWasCoveredEventSerializer, AppWasCoveredEvent, "event.app.was_covered")
LF_APP_EVENT_SERIALIZER(AppReceivedMemoryWarningEventSerializer, AppReceivedMemoryWarningEvent,
                        "event.app.memory_warning")
LF_APP_EVENT_SERIALIZER(AppQuitEventSerializer, AppQuitEvent, "event.app.quit")

#undef LF_APP_EVENT_SERIALIZER

// The keys of "event.app.opened_from_source".
struct AppOpenedFromSourceKeys {
  // The full text of the source, query included, so the parameters appear here as well as under
  // their own key.
  static constexpr const char* AttrKeyUri = "uri";
  static constexpr const char* AttrKeyScheme = "scheme";
  // Holds a nested dictionary of decoded values, unlike the two plain strings above.
  static constexpr const char* AttrKeyParameters = "params";
};

}  // namespace Lanternfold::AppEvents
