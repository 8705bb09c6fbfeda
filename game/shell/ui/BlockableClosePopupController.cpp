/*
 * Hides the close object and ignores Close while closing is switched off.
 */
#include "game/shell/ui/BlockableClosePopupController.hpp"

void BlockableClosePopupController::SetCloseActive(bool active) {
  _closeActive = active;
  if (_closeObject) _closeObject->SetActive(active);
}

void BlockableClosePopupController::Close() {
  // A blocked call is dropped, not remembered for later.
  if (_closeActive) UIViewController::Close();
}
