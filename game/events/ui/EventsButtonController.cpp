#include "game/events/ui/EventsButtonController.hpp"

#include <string>

void EventsButtonController::SetPosition(int32_t position) {
  _shownPosition = position;
  if (_positionText) _positionText->SetText(std::to_string(position));
}
