/*
 * Declares one serializer for each view-controller event, each tying an event type to a script
 * event name. The constructor hands the name to the base class, and the SerializeEvent override
 * supplies the value that goes with it. The serializers hold no state of their own.
 */
#pragma once
#include "framework/gui/UIViewControllerScriptEvents.hpp"
#include "framework/script-events/BaseScriptEventSerializer.hpp"

namespace Lanternfold::GUIControl {

// "event.gui.controller_awake": the controller's script-event id as a text value.
class UIViewControllerAwakeEventSerializer
    : public ScriptEvents::BaseScriptEventSerializer<UIViewControllerAwakeEvent> {
 public:
  // Static, so it can go to the base constructor before this object's own members exist.
  static constexpr const char* EventName = "event.gui.controller_awake";
  UIViewControllerAwakeEventSerializer() : BaseScriptEventSerializer(EventName) {}

 protected:
  // The value is the text itself, not a dictionary with a "controller" key as in the two events
  // below.
  Attributes::AttrPtr<Attributes::Attr> SerializeEvent(const UIViewControllerAwakeEvent& event) override;
};

// "event.gui.controller_state_change": {"controller": id, "state": the state's name}.
class UIViewControllerStateChangeEventSerializer
    : public ScriptEvents::BaseScriptEventSerializer<UIViewControllerStateChangeEvent> {
 public:
  static constexpr const char* EventName = "event.gui.controller_state_change";
  UIViewControllerStateChangeEventSerializer() : BaseScriptEventSerializer(EventName) {}

 protected:
  // The state goes out by name rather than number, so a renamed ViewState value changes what
  // scripts receive.
  Attributes::AttrPtr<Attributes::Attr> SerializeEvent(
      const UIViewControllerStateChangeEvent& event) override;
};

// "event.gui.controller_instantiate": {"controller": id, "object": the created object's name}.
class UIViewControllerInstantiateEventSerializer
    : public ScriptEvents::BaseScriptEventSerializer<UIViewControllerInstantiateEvent> {
 public:
  static constexpr const char* EventName = "event.gui.controller_instantiate";
  UIViewControllerInstantiateEventSerializer() : BaseScriptEventSerializer(EventName) {}

 protected:
  Attributes::AttrPtr<Attributes::Attr> SerializeEvent(
      const UIViewControllerInstantiateEvent& event) override;
};

}  // namespace Lanternfold::GUIControl
