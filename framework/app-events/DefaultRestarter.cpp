/*
 * Passes the restart on to AppEventsExtension with scene 0; without app events nothing happens.
 */
#include "framework/app-events/DefaultRestarter.hpp"

#include "framework/app-events/AppEventsExtension.hpp"

namespace Lanternfold::AppEvents {

void DefaultRestarter::RestartGame() {
  if (_appEvents) AppEventsExtension::RestartGame(*_appEvents, 0);
}

}  // namespace Lanternfold::AppEvents
