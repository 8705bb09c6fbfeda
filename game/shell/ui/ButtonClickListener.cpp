/*
 * Keeps two callbacks and runs the matching one on a press or release; an empty one is skipped, so
 * events before Init do nothing.
 */
#include "game/shell/ui/ButtonClickListener.hpp"

#include <utility>

void ButtonClickListener::Init(Engyn::Action<> onButtonPressed, Engyn::Action<> onButtonReleased) {
  _onButtonPressed = std::move(onButtonPressed);
  _onButtonReleased = std::move(onButtonReleased);
}

void ButtonClickListener::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
}

void ButtonClickListener::OnButtonReleased() {
  if (_onButtonReleased) _onButtonReleased();
}
