/*
 * Opens the daily wheel popup from a popup queue once the active theme can be spun. IsNotReady
 * holds it back until then, and StartImpl pushes the popup and marks the inserter as done.
 */
#include "game/store/ui/SpinningWheelPopupInserter.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ISpinningWheelManager.hpp"
#include "game/store/ui/SpinningWheelPopupController.hpp"

SpinningWheelPopupInserter::SpinningWheelPopupInserter()
    // Made by the title screen's queue, which hands it nothing: the services come from the root.
    : _spinningWheelManager(Lanternfold::Dependency::Services::Find<ISpinningWheelManager>()),
      _stackController(
          Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>()) {}

bool SpinningWheelPopupInserter::IsNotReady() {
  // Without a manager there is nothing to spin, so the inserter stays not ready, just as it does
  // without an active theme.
  if (!_spinningWheelManager) return true;
  SpinningWheelThemePtr theme = _spinningWheelManager->ActiveTheme();
  return !theme || !_spinningWheelManager->CanSpin(*theme);
}

Engyn::Ref<PopupInserter::UIViewController> SpinningWheelPopupInserter::StartImpl() {
  // Set before the stack is checked, so a missing stack also counts as done and returns an empty
  // reference instead of leaving the inserter unfinished.
  _isDone = true;
  if (!_stackController) return {};
  _spinningWheelPopupController =
      UIStackControllerExtension::InstantiateAndPushView<SpinningWheelPopupController>(
          *_stackController, SpinningWheelPopupController::LoadPrefab(),
          [](SpinningWheelPopupController& popup) { popup.Init(kOpeningSource); });
  return _spinningWheelPopupController;
}
