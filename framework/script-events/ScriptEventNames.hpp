/*
 * Gathers the names shared by scripts and the bridges as compile-time texts, those starting with
 * "action." for actions and those with "event." for events.
 */
#pragma once

namespace Lanternfold::ScriptEvents {

// The names the bridges register: parsers of actions, serialisers of events.
struct ScriptEventNames {
  // ScriptEventProcessor finds a parser by exact, case-sensitive comparison with such a name, so
  // changing a text cuts off the scripts that still use the old one. The longest name here has 33
  // characters, well under the 128 that the processor accepts.
  static constexpr const char* RunScript = "action.base.run_script";
  static constexpr const char* Log = "action.log";
  static constexpr const char* Wait = "action.wait";
  static constexpr const char* ServerCommand = "action.server.command";
  static constexpr const char* ServerTrack = "action.server.track";
  static constexpr const char* Alert = "action.alert";
  // From here on the names belong to events: a serialiser's name is what script listeners receive
  // as the event's name.
  static constexpr const char* ServerCommandResponse = "event.server.command_response";
  static constexpr const char* AppWillGoBackground = "event.app.will_go_background";
  static constexpr const char* AppGameWasLoaded = "event.app.game_was_loaded";
  static constexpr const char* AppGameWillRestart = "event.app.game_will_restart";
  static constexpr const char* AppLevelWasLoaded = "event.app.level_was_loaded";
  static constexpr const char* AppOpenedFromSource = "event.app.opened_from_source";
  static constexpr const char* AppWasOnBackground = "event.app.was_on_background";
  static constexpr const char* AppWasCovered = "event.app.was_covered";
  static constexpr const char* AppMemoryWarning = "event.app.memory_warning";
  static constexpr const char* AppQuit = "event.app.quit";
  static constexpr const char* GuiControllerAwake = "event.gui.controller_awake";
  static constexpr const char* GuiControllerStateChange = "event.gui.controller_state_change";
  static constexpr const char* GuiControllerInstantiate = "event.gui.controller_instantiate";
};

}  // namespace Lanternfold::ScriptEvents
