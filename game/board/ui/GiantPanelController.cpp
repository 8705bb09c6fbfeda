/*
 * Passes the scroll view's movements on to the giant mode's view through a guarded pointer.
 */
#include "game/board/ui/GiantPanelController.hpp"

#include "framework/gui/PinchableScrollRect.hpp"
#include "game/modes/giant/ui/GiantViewController.hpp"

void GiantPanelController::Init(GiantGameModeManager&, GiantViewController& view) {
  _view = Guarded<GiantViewController>(view);
}

void GiantPanelController::Release(const GiantViewController& view) {
  // The comparison keeps an old view's late release from dropping a newer view set by Init.
  if (_view.Get() == &view) _view = nullptr;
}

void GiantPanelController::OnBoardMoved(Engyn::Vector2 delta) {
  if (_view) _view->OnBoardMoved(delta);
}

void GiantPanelController::OnBoardMoved() {
  OnBoardMoved(GiantScrollRect ? GiantScrollRect->NormalizedPosition() : Engyn::Vector2{});
}
